#pragma once

#include <string_view>

namespace kpt {

// The small ways in which the fields of one program look and answer otherwise than those of another.
struct FieldManners {
  int comboPadding = 0;  // Cells by which every combo box is wider than it need be.
  std::string_view heapWarning = "Error! Heap Overflow :Creating more objects on this form may cause failure.";

  // Buttons and numbers refuse the table commands in ways of their own. For both, a row that could not be inserted
  // is no change of the data; a number queues its refusal to insert or delete a field; and a button's refusal to
  // delete one has a Cancel button.
  bool refusalsByKind = false;
};

}  // namespace kpt
