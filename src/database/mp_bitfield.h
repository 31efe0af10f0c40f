#pragma once

#include <cstdint>

#include "database/mp_entry.h"

namespace kpt {

// An entry whose values are numbers that occupy a run of bits.
class MP_BITFIELD : public MP_ENTRY {
 public:
  MP_BITFIELD(const MapRow& row, FI_BASE& field);

 private:
  virtual std::uint32_t GetValue(int element) const = 0;
  // `mask` tells which bits of the field this entry carries.
  virtual void SetValue(std::uint32_t value, std::uint32_t mask, int element) = 0;

  void Pack(RI_ITEM& item, int row) final;
  void Unpack(RI_ITEM& item, int row) final;

  Bits bits_;
  std::uint32_t valueMask_;
};

class MP_INTEGER final : public MP_BITFIELD {
 public:
  MP_INTEGER(const MapRow& row, FI_INTEGER& field) : MP_BITFIELD(row, field), number_(field) {}

 private:
  std::uint32_t GetValue(int element) const override;
  void SetValue(std::uint32_t value, std::uint32_t mask, int element) override;

  FI_INTEGER& number_;
};

// Carries the radio code of a choice.
class MP_ENUM final : public MP_BITFIELD {
 public:
  MP_ENUM(const MapRow& row, FI_CHOICE& field) : MP_BITFIELD(row, field), choice_(field) {}

 private:
  std::uint32_t GetValue(int element) const override;
  void SetValue(std::uint32_t value, std::uint32_t mask, int element) override;

  FI_CHOICE& choice_;
};

}  // namespace kpt
