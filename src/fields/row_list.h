#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kpt {

// The rows of a schema, a form or an item map, which a related program edits by key to state its differences.
// A row tells its key through GetKey(). Naming a row that is not there is a mistake in the program's tables, and
// throws.
template <class Row>
class RowList {
 public:
  using Key = decltype(std::declval<const Row&>().GetKey());

  RowList() = default;
  RowList(std::initializer_list<Row> rows) : rows_(rows) {}

  Row& operator[](const Key& key) { return *Find(key); }
  // Both ends belong to the run.
  std::span<Row> Run(const Key& first, const Key& last) { return {Find(first), Find(last) + 1}; }

  void Append(const RowList& more) { rows_.insert(rows_.end(), more.begin(), more.end()); }
  void InsertBefore(const Key& key, const RowList& more) { rows_.insert(Find(key), more.begin(), more.end()); }
  void InsertAfter(const Key& key, const RowList& more) { rows_.insert(Find(key) + 1, more.begin(), more.end()); }

  // Each row takes the place of the one with its key.
  void Replace(const RowList& replacements) {
    for (const Row& row : replacements) *Find(row.GetKey()) = row;
  }

  void Remove(std::initializer_list<Key> keys) {
    for (const Key& key : keys) rows_.erase(Find(key));
  }

  void MoveAfter(const Key& anchor, const Key& moved) {
    const Row row = *Find(moved);
    Remove({moved});
    InsertAfter(anchor, {row});
  }

  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  auto size() const { return rows_.size(); }

 private:
  auto Find(const Key& key) {
    const auto found = std::ranges::find(rows_, key, &Row::GetKey);
    if (found == rows_.end()) throw std::logic_error("no row has the key that an edit names");
    return found;
  }

  std::vector<Row> rows_;
};

}  // namespace kpt
