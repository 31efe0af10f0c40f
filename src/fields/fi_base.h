#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fields/callbacks.h"
#include "fields/field_id.h"
#include "fields/indexes.h"
#include "fields/schema.h"

namespace kpt {

// One named value of the radio database, with its rules. It holds one element for each field of each row, row after
// row, so that with one field to a row an element's index is its row. Widgets only show it; it needs none.
class FI_BASE {
 public:
  // A number in stored units, a position in a list of values, or a text.
  using Value = std::variant<std::int32_t, std::string>;

  // All that can change in an item and outlasts a page.
  struct Contents {
    std::vector<Value> values;
    std::vector<int> counts;  // Fields in each row; a table has one count, that of its rows.
    Count limits;
    bool locked = false;
  };

  // Where a new item stands in its list.
  struct Place {
    FI_LIST& db;
    FieldId id;
    FieldKind kind;
    FI_TABLE* table;
  };

  FI_BASE(const FI_BASE&) = delete;
  FI_BASE& operator=(const FI_BASE&) = delete;
  virtual ~FI_BASE() = default;

  FieldId GetId() const { return place_.id; }
  FieldKind GetKind() const { return place_.kind; }
  FI_LIST& GetList() const { return place_.db; }
  FI_TABLE* GetTable() const { return place_.table; }  // Null unless the item is a column.

  int GetElementCount() const { return static_cast<int>(contents_.values.size()); }
  int GetMaxCount() const { return contents_.limits.max; }
  int GetSpacing() const { return spacing_; }
  int RowOf(int element) const { return element / GetMaxCount(); }
  int GetNumberDisplayed(int row = 0) const;
  void SetNumberDisplayed(int count, int row = 0);
  Indexes ElementsOf(int row) const;  // Those that the row shows.
  Indexes SlotsOf(int row) const;     // Those that it has room for.
  // False for the placeholder of an empty row or table.
  bool IsShown(int element) const;

  // Gives every element its default, and takes back the counts, limits and lock.
  virtual void Reset();
  void SetDefault(int element = 0);
  virtual std::string GetText(int element = 0) const = 0;

  // Takes what a widget shows into the element and runs the rules; a refusal brings the old value back.
  Verdict Enter(int element, FieldEvent event, std::string_view text);
  // Runs the check alone, on the value as it stands.
  Verdict Validate(int element);
  // For the rules: whether the entry in hand gave the element that they judge another value.
  bool HasChanged() const { return contents_.values[currentElement_] != valueBeforeEntry_; }

  // Adds a field behind the element, or removes it. A refusal is reported.
  bool InsertField(int element);
  bool DeleteField(int element);
  // The same for the element's row of the table, which an item that is no column refuses.
  std::optional<int> InsertRowBelow(int element);
  bool DeleteRowOf(int element);

  // Whether the page that is open shows the item.
  bool HasWidget() const { return hasWidget_; }
  void NoteWidget() { hasWidget_ = true; }

  // A locked item opens with every element disabled.
  void SetLocked(bool locked = true) { contents_.locked = locked; }
  bool IsLocked() const { return contents_.locked; }

  // Enabling lasts while a page is open. It never lifts the access level that a row of the page asks for.
  void SetEnabled(bool enabled, int element = 0);
  void EnableElement(int element = 0) { SetEnabled(true, element); }
  void DisableElement(int element = 0) { SetEnabled(false, element); }
  bool IsEnabled(int element = 0) const;
  // Forgets what the page last open has left behind: its widgets, the enabling and the current element.
  virtual void ResetPageState();

  const Contents& GetContents() const { return contents_; }
  void SetContents(Contents contents) { contents_ = std::move(contents); }

 protected:
  FI_BASE(const Place& place, const Repetition& repetition, const Value& blank, ChangedRule changed);

  bool HasElement(int element) const { return element >= 0 && element < GetElementCount(); }
  template <class Type>
  const Type& Load(int element) const {
    return std::get<Type>(contents_.values[element]);
  }
  void Store(int element, Value value) { contents_.values[element] = std::move(value); }
  const Value& GetValueBeforeEntry() const { return valueBeforeEntry_; }
  void SetLimits(Count limits) { contents_.limits = limits; }
  void Report(std::string_view text) const;

  Verdict Take(int element, FieldEvent event, Value value);

 private:
  friend class FI_TABLE;

  enum class Enabling { ByLock, Enabled, Disabled };

  virtual Value GetDefaultValue() const = 0;
  // Enters a text that differs from the element's own.
  virtual Verdict TakeText(int element, FieldEvent event, std::string_view text) = 0;
  virtual Verdict Check(int element) = 0;

  bool RefusesAs(FieldKind kind) const;
  void RefuseFieldCommand(std::string_view text, bool withCancel) const;

  void MakeCurrent(int element);
  void MoveElement(int from, int to);
  void MoveRow(int from, int to);
  void ResetRow(int row);

  Place place_;
  Count initialLimits_;
  int spacing_;
  ChangedRule changed_;
  Contents contents_;
  std::vector<Enabling> enabling_;
  bool hasWidget_ = false;
  int currentElement_ = 0;
  Value valueBeforeEntry_;
};

}  // namespace kpt
