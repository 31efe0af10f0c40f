#pragma once

#include "frame/product.h"

namespace kpt::k7150 {

inline constexpr std::string_view ProductText = "K7150";

// The K7150 program, release 2.73.
Product MakeProduct();

// The database of a release of the K7150 program, which takes the radios and files of versions up to `newest`.
DatabaseDefinition MakeDatabase(Schema schema, ItemMap map, Version newest);

}  // namespace kpt::k7150
