#pragma once

#include <optional>

#include "fields/fi_base.h"

namespace kpt {

// One of a fixed list of values, each a text for the user and a code for the radio.
class FI_CHOICE : public FI_BASE {
 public:
  std::int32_t GetValue(int element = 0) const { return options_.values[GetEnumPosition(element)].code; }
  std::string_view GetValueText(int element = 0) const { return options_.values[GetEnumPosition(element)].text; }
  std::string GetText(int element = 0) const override { return std::string(GetValueText(element)); }
  // For a switch: whether it reads "Enabled", whichever code stands for that.
  bool IsOn(int element = 0) const { return GetValueText(element) == "Enabled"; }

  // These select the first value with the code, and tell whether there is one. When there is none, SetValue does as
  // the schema says, and SetValueIfListed nothing.
  bool SetValue(std::int32_t code, int element = 0);
  bool SetValueIfListed(std::int32_t code, int element = 0);
  void SetValueByStr(std::string_view text, int element = 0);

  int GetEnumPosition(int element = 0) const;
  void SetEnumPosition(int position, int element = 0);

  std::span<const ChoiceValue> GetValues() const { return options_.values; }
  int GetWidth() const { return options_.width; }
  std::int32_t GetDefaultCode() const { return options_.values[defaultIndex_].code; }

 protected:
  FI_CHOICE(const Place& place, const ChoiceSpec& options);

 private:
  Value GetDefaultValue() const override { return defaultIndex_; }
  Verdict TakeText(int element, FieldEvent event, std::string_view text) override;
  Verdict Check(int /*element*/) override { return options_.check ? options_.check(GetList()) : Verdict::Accept; }

  std::optional<int> PositionOf(std::string_view text) const;
  int LastPosition() const { return static_cast<int>(options_.values.size()) - 1; }
  bool CheckElement(const char* function, int element) const;
  void ReportMisuse(const char* function, const std::string& argument) const;

  ChoiceSpec options_;
  int defaultIndex_;
};

// A choice made from a drop-down list.
class FI_ENUM final : public FI_CHOICE {
 public:
  FI_ENUM(const Place& place, const ChoiceSpec& options) : FI_CHOICE(place, options) {}
};

// A choice made with a button that steps through the values.
class FI_BUTT final : public FI_CHOICE {
 public:
  FI_BUTT(const Place& place, const ChoiceSpec& options) : FI_CHOICE(place, options) {}

  // Enters the next value, or the first after the last.
  Verdict Press(int element = 0);
};

}  // namespace kpt
