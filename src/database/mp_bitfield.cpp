/*
 * Moves numbers and choice codes to and from runs of bits in an item. The base class finds the
 * bits and applies shift and mask, and the subclasses only read and write the field. Bits are
 * merged into the item, so several entries can share a byte.
 */
#include "database/mp_bitfield.h"

#include <algorithm>

namespace kpt {
namespace {

constexpr int NumberBits = 32;
// A mask of this many bits or more lets the whole number through.
constexpr int WholeNumberFrom = 16;

// Three bits give the mask 7.
std::uint32_t MaskOf(int valueBits) { return valueBits >= WholeNumberFrom ? ~0U : (1U << valueBits) - 1; }
// C++ leaves a shift by the full width undefined, hence the explicit 0 here and in ShiftRight.
std::uint32_t ShiftLeft(std::uint32_t value, int by) { return by >= NumberBits ? 0 : value << by; }
std::uint32_t ShiftRight(std::uint32_t value, int by) { return by >= NumberBits ? 0 : value >> by; }

}  // namespace

MP_BITFIELD::MP_BITFIELD(const MapRow& row, FI_BASE& field)
    : MP_ENTRY(row, field),
      bits_(row.options.bits.value_or(Bits{0, 8 * row.options.size})),
      valueMask_(MaskOf(row.options.valueBits.value_or(bits_.count))) {
  // Cuts the run to what fits in the value: in one byte, 8 bits from bit 4 become 4. The mask
  // above was made from the uncut count.
  bits_.count = std::min({bits_.count, NumberBits, 8 * row.options.size - bits_.first});
}

void MP_BITFIELD::Pack(RI_ITEM& item, int row) {
  for (const int element : GetField().ElementsOf(row)) {
    const std::uint32_t value = ShiftRight(GetValue(element), GetSpec().shift) & valueMask_;
    item.cursor += GetSpec().size;
    for (const int bit : Indexes(bits_.count)) {
      const int place = bits_.first + bit;
      // The cursor already stands behind the value, so places count back from its last byte. Place
      // 10 is bit 2 of the byte before the last.
      item.OrData(item.cursor - 1 - place / 8, (value >> bit & 1) << place % 8);
    }
  }
}

void MP_BITFIELD::Unpack(RI_ITEM& item, int row) {
  for (const int element : GetField().ElementsOf(row)) {
    Bytes bytes(GetSpec().size);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(item.GetData(item.cursor++));

    std::uint32_t value = 0;
    for (const int bit : Indexes(bits_.count)) {
      const int place = bits_.first + bit;
      value |= (bytes[bytes.size() - 1 - place / 8] >> place % 8 & 1U) << bit;
    }
    // With a shift of 8 and a mask of FF, a value of 12 reaches the field as 1200 under the mask
    // FF00, all in hexadecimal.
    SetValue(ShiftLeft(value & valueMask_, GetSpec().shift), ShiftLeft(valueMask_, GetSpec().shift), element);
  }
}

std::uint32_t MP_INTEGER::GetValue(int element) const { return static_cast<std::uint32_t>(number_.GetValue(element)); }

void MP_INTEGER::SetValue(std::uint32_t value, std::uint32_t mask, int element) {
  // Bits outside the mask keep what other entries put there.
  number_.SetValue(static_cast<std::int32_t>((GetValue(element) & ~mask) | value), element);
}

std::uint32_t MP_ENUM::GetValue(int element) const { return static_cast<std::uint32_t>(choice_.GetValue(element)); }

// A choice is replaced as a whole, so the bits of two entries do not combine here.
void MP_ENUM::SetValue(std::uint32_t value, std::uint32_t /*mask*/, int element) {
  choice_.SetValue(static_cast<std::int32_t>(value), element);
}

}  // namespace kpt
