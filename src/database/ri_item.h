#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kpt {

using Bytes = std::vector<std::uint8_t>;

// Two upper-case digits to a byte.
std::string HexDigits(std::span<const std::uint8_t> bytes);

// One numbered byte string of a radio's database. Numbers of several bytes have their most significant byte first.
class RI_ITEM {
 public:
  RI_ITEM(int number, Bytes data) : number_(number), data_(std::move(data)) {}

  int GetNumber() const { return number_; }
  int GetSize() const { return static_cast<int>(data_.size()); }
  const Bytes& GetBuffer() const { return data_; }
  std::string GetText() const { return {data_.begin(), data_.end()}; }

  // Outside the item GetData gives 0 and SetData stores nothing, and both note a fault; OrData is silent.
  // Of a byte that is stored, the low eight bits count.
  int GetData(int index);
  void SetData(int index, std::int64_t byte);
  void OrData(int index, std::int64_t byte);

  std::uint32_t GetNumberAt(int index, int size);
  void OrNumberAt(int index, int size, std::int64_t number);

  // These write at the cursor and move it on.
  void Append(std::int64_t number, int size = 1);
  void AppendText(std::string_view text);

  // Grow never shrinks. Resize does, and then leaves only zeros; Truncate keeps the bytes that remain.
  void Grow(int size);
  void Resize(int size);
  void Truncate(int size);
  // Copies the bytes over the start of the item, growing it where they need that.
  void Overwrite(std::span<const std::uint8_t> data);

  // The messages for the accesses that missed the item since this was last called.
  std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }

  // Where the next value lies. Where a packer leaves it becomes the item's size; 0 says that it wrote nothing.
  int cursor = 0;

 private:
  bool Holds(int index) const { return index >= 0 && index < GetSize(); }
  bool CheckIndex(const char* access, int index);

  int number_;
  Bytes data_;
  std::vector<std::string> faults_;
};

// The radio image: its items in the order in which they were read or packed.
class RI_LIST {
 public:
  RI_ITEM* Find(int number);
  const RI_ITEM* Find(int number) const;
  // The item of that number, which is added empty at the end when there is none.
  RI_ITEM& FindOrAdd(int number);

  const RI_ITEM& operator[](std::size_t position) const { return items_[position]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  auto size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

 private:
  std::vector<RI_ITEM> items_;
};

}  // namespace kpt
