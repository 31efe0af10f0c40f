#pragma once

#include <optional>

#include "fields/fi_base.h"

namespace kpt {

// Groups the items that are its columns, and holds how many of their rows are in use.
class FI_TABLE final : public FI_BASE {
 public:
  FI_TABLE(const Place& place, const TableSpec& options);

  void AddColumn(FI_BASE& column) { columns_.push_back(&column); }
  std::span<FI_BASE* const> GetColumns() const { return columns_; }

  int GetRowCount() const { return GetNumberDisplayed(); }
  // Cut to the row limit. The values are left alone, and an open page follows.
  void SetRowCount(int count) { SetNumberDisplayed(count); }
  Indexes Rows() const { return Indexes(GetRowCount()); }

  int GetCapacity() const { return options_.rows.max; }
  int GetMaxRows() const { return GetMaxCount(); }
  // Holds until the defaults are next set. Rows beyond the new limit are dropped.
  void SetRowLimits(int min, int max);

  // The row of the field last handled; 0 while no page shows the table.
  int GetCurrentRow() const { return currentRow_; }
  void SetCurrentRow(int row) { currentRow_ = row; }
  // For the rules that give defaults: the row that is to take them.
  int GetNewRow() const { return newRow_.value_or(currentRow_ + 1); }

  bool MayInsertRow() const;
  // Adds a row of defaults below `row` and tells where it is, or removes `row`. A refusal is reported.
  std::optional<int> InsertRow(int row);
  bool DeleteRow(int row);

  void Reset() override;
  void ResetPageState() override;
  std::string GetText(int /*element*/ = 0) const override { return {}; }

 private:
  friend class FI_BASE;

  Value GetDefaultValue() const override { return 0; }
  Verdict TakeText(int /*element*/, FieldEvent /*event*/, std::string_view /*text*/) override {
    return Verdict::Accept;
  }
  Verdict Check(int /*element*/) override { return Verdict::Accept; }

  TableSpec options_;
  std::vector<FI_BASE*> columns_;
  int currentRow_ = 0;
  std::optional<int> newRow_;
};

}  // namespace kpt
