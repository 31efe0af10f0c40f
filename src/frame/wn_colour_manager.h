#pragma once

#include <string>

#include "fields/wn_page.h"

namespace kpt {

// A choice of colours shows at once. OK stores it and Cancel takes it back; closing the window does neither.
class WN_COLOUR_MANAGER final : public WN_PAGE {
 public:
  explicit WN_COLOUR_MANAGER(Services& services);

  kit::Reply Event(const kit::Event& event) override;

 private:
  void BuildMenus();
  void BuildSample(const ColourManagerLayout& layout);
  bool Choose(kit::EventCode command);
  void UseColours(const kit::PaletteMap& palettes, kit::Colour background);
  void Store();

  kit::PaletteMap palettesAtOpen_;
  kit::Colour backgroundAtOpen_;
  std::string paletteName_;
  std::string backgroundName_;
};

}  // namespace kpt
