#pragma once

#include <string_view>

#include "kit/caption.h"
#include "kit/display.h"
#include "kit/palette_map.h"

namespace kpt::kit {

enum class Align { Left, Centre, Right };

// What an object paints with. It takes cells, counted from the object's own corner, and roles; the display is given
// units and palettes. All text is made printable here.
class Painter {
 public:
  Painter(Display& display, const PaletteMap& palettes);

  Painter MovedTo(Point origin) const;
  Painter ClippedTo(Rect area) const;
  Painter With(Look look) const;
  // For what lies on the bottom edge of a frame, and is no thicker than that.
  Painter OnBottomEdge() const;

  // The part that is not clipped away.
  Rect Visible() const { return clip_.Moved(Point{} - origin_); }

  void Fill(Rect area, Role role) const;
  void DrawFrame(Rect area, Frame frame, Role role) const;
  void DrawGlyph(Rect area, Glyph glyph, Role role) const;
  // The text is cut to the width of `line`. Its background has to be painted first.
  void DrawText(Rect line, std::string_view text, Role role, Align align = Align::Left) const;
  void DrawText(Rect line, const Caption& caption, Role role, Align align = Align::Left) const;
  void PlaceCursor(Point cell) const;

 private:
  Rect ToUnits(Rect screenCells) const;
  // Sets the display's clip, and gives the area in units.
  Rect Prepare(Rect area) const;

  Display* display_;
  const PaletteMap* palettes_;
  Metrics metrics_;
  Look look_ = Look::Normal;
  bool onBottomEdge_ = false;
  Point origin_;
  Rect clip_;
};

// The number of whole cells on the screen.
Size ScreenCells(const Metrics& metrics);

}  // namespace kpt::kit
