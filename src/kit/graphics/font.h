#pragma once

#include <unordered_map>

#include "kit/graphics/mask.h"
#include "kit/graphics/sdl.h"

namespace kpt::kit {

// The desktop's monospaced font at one size. Each character is rasterised once.
class Font {
 public:
  // Throws std::runtime_error when there is none.
  Font(const Sdl& sdl, int pixelSize);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  int Advance() const { return advance_; }
  int Height() const { return ttf_.TTF_FontHeight(font_); }
  // From the top of a character's mask down to the baseline.
  int Ascent() const { return ttf_.TTF_FontAscent(font_); }

  const Mask& Shape(char32_t character);

 private:
  struct Ttf {
    SystemLibrary library{"libSDL2_ttf-2.0.so.0"};
    KPT_IMPORT(TTF_CloseFont);
    KPT_IMPORT(TTF_FontAscent);
    KPT_IMPORT(TTF_FontHeight);
    KPT_IMPORT(TTF_GlyphMetrics32);
    KPT_IMPORT(TTF_Init);
    KPT_IMPORT(TTF_OpenFontIndex);
    KPT_IMPORT(TTF_Quit);
    KPT_IMPORT(TTF_RenderGlyph32_Shaded);
    KPT_IMPORT(TTF_SetFontHinting);
  };

  Mask Rasterise(char32_t character) const;

  const Sdl& sdl_;
  Ttf ttf_;
  TTF_Font* font_ = nullptr;
  int advance_ = 0;
  std::unordered_map<char32_t, Mask> shapes_;
};

}  // namespace kpt::kit
