/*
 * Gives access to the bytes of radio items and finds items in the image. Packing ORs values into
 * bytes that are already there, so several entries can share a byte, but room must be made
 * beforehand. Checked accesses that miss leave a message for TakeFaults.
 */
#include "database/ri_item.h"

#include <algorithm>

#include "platform/text.h"

namespace kpt {
namespace {

// Place 0 is the lowest byte. A shift by 64 or more would be undefined, so from place 8 on only
// the sign is left: 0, or -1 for a negative number.
std::int64_t ByteOf(std::int64_t number, int place) { return number >> std::min(8 * place, 63); }

}  // namespace

std::string HexDigits(std::span<const std::uint8_t> bytes) {
  std::string digits;
  for (const std::uint8_t byte : bytes) digits += Format("%02X", byte);
  return digits;
}

int RI_ITEM::GetData(int index) { return CheckIndex("GetData", index) ? data_[index] : 0; }

void RI_ITEM::SetData(int index, std::int64_t byte) {
  if (CheckIndex("SetData", index)) data_[index] = static_cast<std::uint8_t>(byte);
}

void RI_ITEM::OrData(int index, std::int64_t byte) {
  if (Holds(index)) data_[index] |= static_cast<std::uint8_t>(byte);
}

std::uint32_t RI_ITEM::GetNumberAt(int index, int size) {
  std::uint32_t number = 0;
  // Bytes outside the item count as 0, each with its fault. Beyond four bytes only the last four
  // remain in the result.
  for (int i = 0; i < size; ++i) number = number << 8 | GetData(index + i);
  return number;
}

void RI_ITEM::OrNumberAt(int index, int size, std::int64_t number) {
  // The number 300 in two bytes is stored as 0x01, 0x2C.
  for (int i = 0; i < size; ++i) OrData(index + i, ByteOf(number, size - 1 - i));
}

void RI_ITEM::Append(std::int64_t number, int size) {
  OrNumberAt(cursor, size, number);
  cursor += size;
}

void RI_ITEM::AppendText(std::string_view text) {
  for (const char character : text) Append(character);
}

void RI_ITEM::Grow(int size) {
  if (size > GetSize()) data_.resize(size);
}

void RI_ITEM::Resize(int size) {
  // Clearing makes Grow fill the item with zeros; without a reduction the old bytes stay.
  if (size < GetSize()) data_.clear();
  Grow(size);
}

void RI_ITEM::Truncate(int size) { data_.resize(std::clamp(size, 0, GetSize())); }

void RI_ITEM::Overwrite(std::span<const std::uint8_t> data) {
  Grow(static_cast<int>(data.size()));
  std::ranges::copy(data, data_.begin());
}

bool RI_ITEM::CheckIndex(const char* access, int index) {
  if (Holds(index)) return true;
  faults_.push_back(
      Format("ERROR! %s index %d out of bounds, index should be no greater than %d", access, index, GetSize() - 1));
  return false;
}

const RI_ITEM* RI_LIST::Find(int number) const {
  const auto found = std::ranges::find(items_, number, &RI_ITEM::GetNumber);
  return found == items_.end() ? nullptr : &*found;
}

RI_ITEM* RI_LIST::Find(int number) { return const_cast<RI_ITEM*>(std::as_const(*this).Find(number)); }

RI_ITEM& RI_LIST::FindOrAdd(int number) {
  RI_ITEM* item = Find(number);
  // Adding may move the items in memory, so references from earlier calls must not be used
  // afterwards.
  return item ? *item : items_.emplace_back(number, Bytes());
}

}  // namespace kpt
