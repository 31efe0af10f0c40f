#pragma once

#include <optional>
#include <string_view>

#include "kit/event.h"
#include "kit/geometry.h"
#include "kit/palette.h"
#include "platform/wait.h"

namespace kpt::kit {

// All in display units.
struct Metrics {
  Size screen;
  Size cell{1, 1};  // One character. A cell is high enough for a field's edges, as fields stand on adjacent lines.
  int frameThickness = 1;  // Of a window's bottom edge and a scroll bar on it; at most a cell's height.

  // Whether an edge takes only a little of its line of cells.
  bool HasThinEdges() const { return frameThickness < cell.height; }
};

// A surface together with its edges. Drawing one fills its whole area with the palette's background.
enum class Frame {
  // The edge lies in the outermost cells of the area, and the contents inside them.
  ActiveWindow,
  InactiveWindow,
  Menu,
  Table,
  // One line high. A window's title bar is drawn over its top edge.
  TitleBar,
  Button,  // The first and last cell belong to the frame.
  PressedButton,
  Separator,  // Runs across a menu, from edge to edge.
  // The contents use every cell of the area, so an edge may reach a little beyond it to the left and right.
  Field,      // Sunken: entry fields, combo boxes, lists, the progress bar.
  Highlight,  // Marks what is selected inside a field or a menu.
  MenuBar,
  StatusBar,
  // One cell wide or one line high.
  ScrollTrack,
  ScrollThumb,
};

// A small picture, centred in its area and drawn over what is there.
enum class Glyph {
  // The buttons of a title bar: three cells wide.
  System,
  Maximize,
  Restore,
  // One cell.
  ComboArrow,
  ScrollUp,
  ScrollDown,
  ScrollLeft,
  ScrollRight,
  // The icons of a list: two cells wide.
  Floppy,
  FixedDisk,
  OtherDrive,
  Parent,
  Folder,
};

// A screen with its keyboard and mouse. The kit paints the whole screen, back to front, and then calls Present().
class Display {
 public:
  Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  virtual ~Display() = default;

  virtual Metrics Measure() const = 0;

  // Confines all drawing until the next call.
  virtual void SetClip(Rect area) = 0;
  virtual void Fill(Rect area, Palette palette) = 0;
  virtual void DrawFrame(Rect area, Frame frame, Palette palette) = 0;
  virtual void DrawGlyph(Rect area, Glyph glyph, Palette palette) = 0;
  // Writes one printable code point to a cell, the first in the cell whose top left corner is `origin`, and underlines
  // the one at `hotKey`. What lies beneath already has the palette's background, so edges drawn there may stay.
  virtual void DrawText(Point origin, std::u32string_view text, Palette palette, std::optional<int> hotKey) = 0;
  // Puts the text cursor in the cell with that top left corner, or hides it.
  virtual void SetCursor(std::optional<Point> origin) = 0;
  // Shows what has been drawn, sending only what changed.
  virtual void Present() = 0;
  // Makes the next Present() send everything.
  virtual void Invalidate() = 0;

  // Takes effect at once.
  virtual void SetBusy(bool busy) = 0;
  virtual void Beep() = 0;
  // Gives the terminal up to another program, and takes it back.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

  // The next piece of input, without blocking: ev::Key, ev::Mouse, ev::Resize (Measure() has changed), ev::Redisplay
  // (the picture was lost), ev::ExitRequest (the close button) or ev::Exit (hung up or told to terminate).
  virtual std::optional<Event> ReadInput() = 0;
  // Adds what should end the coming sleep. Called after Present(), so input buffered meanwhile needs a past deadline.
  virtual void PrepareWait(platform::WaitSet& wait) = 0;
  virtual void Sleep(const platform::WaitSet& wait, platform::TimePoint now) { wait.Wait(now); }
};

}  // namespace kpt::kit
