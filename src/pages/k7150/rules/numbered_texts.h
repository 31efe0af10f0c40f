#pragma once

#include <string>
#include <vector>

#include "fields/fi_list.h"

namespace kpt::k7150 {

// A column of texts that the radio holds as a list, with a place for every number that a row could have.
struct NumberedTexts {
  NumberId numbers;
  TextId texts;
  int first;
  int count;

  // The list, in which a number that no row has is an empty text.
  std::vector<std::string> Collect(FI_LIST& db) const;
  // Gives the table a row for each text of the list that is not empty.
  void MakeRows(FI_LIST& db, const std::vector<std::string>& list) const;
  // Gives each row that the table has the text of its number.
  void FillRows(FI_LIST& db, const std::vector<std::string>& list) const;
};

}  // namespace kpt::k7150
