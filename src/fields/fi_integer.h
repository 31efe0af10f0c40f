#pragma once

#include "fields/fi_base.h"

namespace kpt {

// A number between bounds. Values are whole numbers of the stored unit: Hz for a frequency that is shown in MHz.
class FI_INTEGER final : public FI_BASE {
 public:
  FI_INTEGER(const Place& place, const NumberSpec& options);

  std::int32_t GetValue(int element = 0) const;
  void SetValue(std::int32_t value, int element = 0);
  std::int32_t GetPreviousValue() const { return std::get<std::int32_t>(GetValueBeforeEntry()); }
  std::string GetText(int element = 0) const override;

  const Scale& GetScale() const { return options_.scale; }
  std::int32_t GetDefault() const { return options_.initial.Get(GetList()); }
  std::int32_t GetLowerBound() const { return options_.min.Get(GetList()); }
  std::int32_t GetUpperBound() const { return options_.max.Get(GetList()); }
  std::int32_t GetBetweenBound() const { return options_.step.Get(GetList()); }

 private:
  Value GetDefaultValue() const override { return GetDefault(); }
  Verdict TakeText(int element, FieldEvent event, std::string_view text) override;
  Verdict Check(int element) override;

  Verdict CheckBounds(std::int64_t value) const;

  NumberSpec options_;
};

}  // namespace kpt
