/*
 * Asks Fontconfig for the best monospaced font file, opens it with SDL_ttf and turns characters
 * into coverage masks on demand. Fontconfig is needed just for the search, so it is loaded and
 * released within it. Masks are kept for the life of the font, since a canvas refers to them by
 * address.
 */
#include "kit/graphics/font.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>

namespace kpt::kit {
namespace {

struct Fontconfig {
  SystemLibrary library{"libfontconfig.so.1"};
  KPT_IMPORT(FcConfigDestroy);
  KPT_IMPORT(FcConfigSubstitute);
  KPT_IMPORT(FcDefaultSubstitute);
  KPT_IMPORT(FcFontMatch);
  KPT_IMPORT(FcInitLoadConfigAndFonts);
  KPT_IMPORT(FcNameParse);
  KPT_IMPORT(FcPatternDestroy);
  KPT_IMPORT(FcPatternGetInteger);
  KPT_IMPORT(FcPatternGetString);
};

struct FontFile {
  std::string path;
  int index = 0;
};

FontFile FindFontFile() {
  constexpr const char* Wanted = "DejaVu Sans Mono,monospace:scalable=true";
  const Fontconfig fc;
  const Owned<FcConfig> config(fc.FcInitLoadConfigAndFonts(), fc.FcConfigDestroy);
  const Owned<FcPattern> pattern(fc.FcNameParse(reinterpret_cast<const FcChar8*>(Wanted)), fc.FcPatternDestroy);
  fc.FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
  fc.FcDefaultSubstitute(pattern.get());
  FcResult result{};
  const Owned<FcPattern> match(fc.FcFontMatch(config.get(), pattern.get(), &result), fc.FcPatternDestroy);

  FcChar8* path = nullptr;
  if (!match || fc.FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
    throw std::runtime_error("no font is installed");
  }
  // The path belongs to the match, so it is copied before the match is destroyed.
  FontFile file{.path = reinterpret_cast<const char*>(path)};
  // One file may hold several faces, and the index picks the right one. If the pattern has none,
  // the index stays 0, the first face.
  fc.FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

}  // namespace

Font::Font(const Sdl& sdl, int pixelSize) : sdl_(sdl) {
  const FontFile file = FindFontFile();
  sdl.Require(ttf_.TTF_Init() == 0);
  font_ = ttf_.TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
  sdl.Require(font_ != nullptr);
  ttf_.TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
  // In a monospaced font the advance of one character serves for all, so the other metrics are not
  // asked for.
  ttf_.TTF_GlyphMetrics32(font_, U'0', nullptr, nullptr, nullptr, nullptr, &advance_);
  sdl.Require(advance_ > 0);
}

Font::~Font() {
  ttf_.TTF_CloseFont(font_);
  ttf_.TTF_Quit();
}

// The map may grow, but its elements stay where they are, so references returned earlier remain
// good. A character that cannot be rendered gets an empty mask, which is kept like any other and
// not tried again.
const Mask& Font::Shape(char32_t character) {
  const auto [entry, isNew] = shapes_.try_emplace(character);
  if (isNew) entry->second = Rasterise(character);
  return entry->second;
}

// A shaded glyph has one byte to a pixel, which is its coverage whatever the colours.
Mask Font::Rasterise(char32_t character) const {
  const Owned<SDL_Surface> glyph(ttf_.TTF_RenderGlyph32_Shaded(font_, character, {}, {}), sdl_.SDL_FreeSurface);
  if (!glyph) return {};
  Mask mask{.size = {glyph->w, glyph->h}};
  const auto* line = static_cast<const std::uint8_t*>(glyph->pixels);
  // A surface's rows may be padded, so the source moves by pitch while just the width is copied.
  for (int y = 0; y < glyph->h; ++y, line += glyph->pitch) {
    mask.coverage.insert(mask.coverage.end(), line, line + glyph->w);
  }
  return mask;
}

}  // namespace kpt::kit
