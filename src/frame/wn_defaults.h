#pragma once

#include "fields/wn_page.h"
#include "kit/button.h"
#include "kit/text_field.h"

namespace kpt {

// Edits the ports, and the directory and extension of the data files. Only OK writes them to the settings file.
class WN_DEFAULTS final : public WN_PAGE {
 public:
  explicit WN_DEFAULTS(Services& services);

  kit::Reply Event(const kit::Event& event) override;

 private:
  using Check = kit::Reply (WN_DEFAULTS::*)(kit::EventCode code);

  kit::TextField& AddField(Spot spot, int maxLength, std::string_view text, Check check);
  kit::Button& AddButton(Spot spot, std::string text, kit::EventCode value);

  kit::Reply CheckDirectory(kit::EventCode code);
  kit::Reply CheckExtension(kit::EventCode code);
  void ToggleSerialPort();
  void Store();

  int mousePort_;
  kit::TextField* path_ = nullptr;
  kit::TextField* extension_ = nullptr;
  kit::Button* serial_ = nullptr;
  kit::Button* parallel_ = nullptr;
};

}  // namespace kpt
