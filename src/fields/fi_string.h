#pragma once

#include "fields/fi_base.h"

namespace kpt {

// A text of limited length.
class FI_STRING final : public FI_BASE {
 public:
  FI_STRING(const Place& place, const TextSpec& options);

  std::string GetValue(int element = 0) const;
  // A text that is too long is reported and not stored.
  void SetValue(std::string_view text, int element = 0);
  // For bytes from a radio or a file: the text ends at its first NUL, and is cut to the field.
  void SetValueCut(std::string_view text, int element = 0);
  std::string GetText(int element = 0) const override { return GetValue(element); }

  int GetMaxLength() const { return options_.length; }
  std::string GetDefault() const { return options_.initial.Get(GetList()); }

 private:
  Value GetDefaultValue() const override { return GetDefault().substr(0, options_.length); }
  Verdict TakeText(int element, FieldEvent event, std::string_view text) override;
  Verdict Check(int /*element*/) override { return options_.check ? options_.check(GetList()) : Verdict::Accept; }

  bool CheckElement(const char* function, int element) const;
  bool CheckLength(std::string_view text) const;

  TextSpec options_;
};

}  // namespace kpt
