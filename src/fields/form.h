// The table from which a database page is laid out. Places are character cells of the page's client area.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "fields/callbacks.h"
#include "fields/field_id.h"
#include "fields/row_list.h"

namespace kpt {

// The level of a row that is there to be read: no password reaches it.
inline constexpr int DisplayOnly = 8;

// A text that belongs to a field, on the field's line unless it names another.
struct Caption {
  std::string_view text;
  int column = 0;
  std::optional<int> line;
};

// For a column of a table, places count from the table's window, and each row has its own line.
struct RowLayout {
  int line = 0;
  Caption label;
  int level = 0;
  int column = 0;
  int width = 0;  // Of a number or a text; a choice brings its own.
  Caption unit;
  int help = 0;
};

struct TableLayout {
  int line = 0;
  int column = 0;
  int width = 0;
  int height = 0;
  bool bordered = true;  // The scroll bars lie on the border, so a table without one must fit its window.
};

// A text of one or more lines that stands alone. Width and height are those of the text unless they are given.
struct TextLayout {
  int line = 0;
  int column = 0;
  std::string_view text;
  int width = 0;
  int height = 0;
};

struct FormElement {
  FieldId key;  // The field or the table; a text goes by its first line.
  std::variant<RowLayout, TableLayout, TextLayout> layout;

  FieldId GetKey() const { return key; }
};

inline FormElement Row(FieldId field, const RowLayout& layout) { return {field, layout}; }
// The window's columns are the rows that follow it.
inline FormElement TableWindow(TableId table, const TableLayout& layout) { return {table, layout}; }
inline FormElement Label(const TextLayout& layout) { return {{layout.text.substr(0, layout.text.find('\n'))}, layout}; }

struct PageForm {
  std::string_view title;  // Also the page's entry in the Edit menu, and the name by which rules switch it off.
  int level = 0;

  // Brings locks and enabling in line with the values, and neither changes one nor posts a message. It runs when the
  // page is built, when a row has been inserted or deleted, and when a refused entry has been taken back.
  Action enabling;
  // Judges the page as a whole when it is validated, after its fields have passed.
  CheckRule check;

  RowList<FormElement> elements;  // In the order of the Tab key.

  RowLayout& RowOf(FieldId field) { return std::get<RowLayout>(elements[field].layout); }
  TableLayout& WindowOf(TableId table) { return std::get<TableLayout>(elements[table].layout); }
  TextLayout& LabelOf(std::string_view firstLine) { return std::get<TextLayout>(elements[{firstLine}].layout); }

  // Moves the elements from `first` to `last` down the page, or up it by a negative count.
  void ShiftLines(FieldId first, FieldId last, int lines);
  // Lines up the fields of the rows from `first` to `last`. Their captions stay where they are.
  void SetColumn(FieldId first, FieldId last, int column);
  // One for each row and each column of a table, in their order. Another number of them throws.
  void SetHelpContexts(std::span<const int> contexts);
};

}  // namespace kpt
