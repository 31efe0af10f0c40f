// What the contract must be told about each program.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "database/version.h"
#include "fields/field_id.h"

namespace kpt::test {

struct Login {
  std::string_view password;
  int level;
  int pages;  // How many it opens.
};

// A valid change to the demonstration radio's first database, and the one byte that it alters.
struct Edit {
  std::string_view page;
  FieldId field;
  std::string_view text;
  int item;
  std::size_t index;
  std::uint8_t byte;
};

// The fields that a read of an old radio does not give back, though they bear on what is written to it.
struct LostFields {
  std::string_view prefix;  // Of their identifiers.
  Version before;
};

struct Particulars {
  std::vector<Login> logins;  // In rising order.
  Edit edit;
  std::vector<Version> versions;  // Each side of every gate. Those beyond the program's newest it must refuse.
  std::optional<LostFields> lost;
  // The characters ahead of its prompt that a reply may have; none when the program keeps the start of a longer one.
  std::optional<int> longestReply;
};

// A program that is not listed throws.
Particulars ParticularsOf(std::string_view program);

}  // namespace kpt::test
