#pragma once

#include "frame/product.h"

namespace kpt::k7185 {

// The K7185 program, for the radios of the LTR line that hold channel blocks.
Product MakeProduct();

// The database of a program of the LTR line, which takes the radios and files of the line's versions up to `newest`.
DatabaseDefinition MakeDatabase(std::string_view productText, Schema schema, ItemMap map, Version newest);

}  // namespace kpt::k7185
