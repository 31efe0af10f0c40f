#include "pages/k7150/rules/radio_type.h"

#include <algorithm>
#include <stdexcept>

#include "pages/k7150/fields.h"
#include "pages/k7150/rules/rule_traits.h"

namespace kpt::k7150 {

const RADIO_TYPE_INFO& FindRadioType(std::span<const RADIO_TYPE_INFO> table, int code) {
  const auto found = std::ranges::find(table, code, &RADIO_TYPE_INFO::code);
  if (found == table.end()) throw std::logic_error("no radio type " + std::to_string(code));
  return *found;
}

const RADIO_TYPE_INFO& GetRadioType(FI_LIST& db) {
  return FindRadioType(TraitsOf(db).radioTypes, db[radioType].GetValue());
}

std::int32_t GetRadioTypeMinFrequency(FI_LIST& db) { return GetRadioType(db).lowest; }
std::int32_t GetRadioTypeMaxFrequency(FI_LIST& db) { return GetRadioType(db).highest; }
std::int32_t GetRadioTypeIfOffset(FI_LIST& db) { return GetRadioType(db).ifOffset; }

}  // namespace kpt::k7150
