/*
 * Runs the kit's display in a desktop window. Drawing calls gather as strokes on one canvas until
 * Present() hands it to the window. Input goes the other way: window events pass through the
 * translator into a queue, from which ReadInput() takes one at a time, while a signal to end the
 * program comes out as an exit event. The cell, taken from the scaled font and line height, is the
 * measure for text, cursor and the window's first size.
 */
#include "kit/graphics/graphics_display.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "kit/graphics/canvas.h"
#include "kit/graphics/desktop.h"
#include "kit/graphics/font.h"
#include "kit/graphics/frames.h"
#include "kit/graphics/icons.h"
#include "kit/graphics/input_translator.h"
#include "kit/graphics/sdl_window.h"
#include "platform/environment.h"
#include "platform/signal_queue.h"

namespace kpt::kit {
namespace {

constexpr Size LeastCells{80, 30};

// In pixels on a screen of ordinary density.
constexpr int OrdinaryDensity = 96;
constexpr int FontSize = 16;
constexpr int CellHeight = 24;
constexpr int IconSize = 16;
constexpr int DecorationHeight = 40;  // What the desktop adds to a window.

// Turns pixels on an ordinary screen into pixels on this one.
class Scale {
 public:
  // Follows the density, as far as the least number of lines still fits on the screen.
  explicit Scale(const Desktop& desktop) : density_(desktop.Density().value_or(OrdinaryDensity)) {
    // The density at which the least number of lines just fits: a usable height of 1080 gives 96 *
    // 1080 / (30 * 24 + 40) = 136, so a setting of 192 is cut to 136.
    const int fitting = OrdinaryDensity * desktop.UsableHeight() / (LeastCells.height * CellHeight + DecorationHeight);
    // The lower bound is applied last and so wins, even on a very low screen. It also catches a
    // setting that reads as 0.
    density_ = std::max(std::min(density_, fitting), OrdinaryDensity / 2);
  }

  // At half density a line of 1 would round down to 0 and vanish, hence the least value of 1.
  int operator()(int pixels) const { return std::max(1, pixels * density_ / OrdinaryDensity); }

 private:
  int density_;
};

class GraphicsDisplay final : public Display {
 public:
  explicit GraphicsDisplay(const std::string& title)
      : window_(sdl_, title, {LeastCells.width * cell_.width, LeastCells.height * cell_.height}) {
    FollowWindowSize();
    WatchSignals();
  }

  Metrics Measure() const override { return {.screen = size_, .cell = cell_, .frameThickness = cell_.width}; }

  void SetClip(Rect area) override { canvas_.SetClip(area); }
  void Fill(Rect area, Palette palette) override { canvas_.Fill(area, ToRgb(palette.background)); }

  void DrawFrame(Rect area, Frame frame, Palette palette) override {
    FramePainter(canvas_, cell_, scale_(1)).Draw(area, frame, palette);
  }

  void DrawGlyph(Rect area, Glyph glyph, Palette palette) override {
    icons_.Draw(canvas_, area, glyph, ToRgb(palette.foreground));
  }

  void DrawText(Point origin, std::u32string_view text, Palette palette, std::optional<int> hotKey) override {
    const Rgb colour = ToRgb(palette.foreground);
    // Centres the font's line in the cell, which may be taller: a height of 19 in a cell of 24
    // starts 2 pixels down.
    Point pen{origin.x, origin.y + (cell_.height - font_.Height()) / 2};
    if (hotKey) {
      // The hot key counts characters, and each takes one cell, so its place follows by
      // multiplication.
      canvas_.Fill({pen.x + *hotKey * cell_.width, pen.y + font_.Ascent() + scale_(2), cell_.width, scale_(1)}, colour);
    }
    for (const char32_t character : text) {
      if (character != U' ') canvas_.Stamp(pen, font_.Shape(character), colour);
      pen.x += cell_.width;
    }
  }

  void SetCursor(std::optional<Point> origin) override { cursor_ = origin; }

  void Present() override {
    // The cursor comes last to lie over everything else. The window must be shown before the next
    // picture starts, because the changes are found by comparing this picture with the one before.
    DrawCursor();
    window_.Show(canvas_);
    canvas_.StartNextPicture();
  }

  void Invalidate() override { canvas_.Forget(); }
  void SetBusy(bool busy) override { window_.SetBusy(busy); }
  void Beep() override { desktop_.RingBell(); }

  // The window could answer nothing meanwhile, and might cover the terminal.
  void Suspend() override {
    window_.Hide();
    signals_.reset();
  }

  void Resume() override {
    WatchSignals();
    Invalidate();
  }

  std::optional<Event> ReadInput() override {
    if (signals_ && signals_->Take()) return Event{.code = ev::Exit};
    // One window event may yield no input, such as a mouse moving with no button held, or several
    // characters at once. So reading goes on until something is queued or the window has no more.
    while (input_.empty()) {
      const auto next = window_.NextEvent();
      if (!next) return std::nullopt;
      for (Event& event : translator_.Translate(*next)) input_.push_back(std::move(event));
    }
    Event event = std::move(input_.front());
    input_.pop_front();
    // The size is taken over as the event is handed out, so that Measure() agrees with what the
    // caller has been told.
    if (event.code == ev::Resize) FollowWindowSize();
    return event;
  }

  void PrepareWait(platform::WaitSet& wait) override {
    // Input that has already been read no longer makes the descriptor readable. A deadline in the
    // past keeps the wait from sleeping over it.
    if (!input_.empty() || desktop_.HasInput()) wait.AddDeadline(platform::TimePoint{});
    wait.AddReadable(desktop_.Descriptor());
    if (signals_) signals_->PrepareWait(wait);
  }

 private:
  void WatchSignals() { signals_.emplace({SIGHUP, SIGINT, SIGTERM}); }

  void FollowWindowSize() {
    size_ = window_.CurrentSize();
    canvas_.Resize(size_);
  }

  // A dark bar with a light edge shows on any colour. It does not blink, for that would keep the program awake.
  void DrawCursor() {
    if (!cursor_) return;
    const int line = scale_(1);
    const Rect bar = Rect::At(*cursor_, {line, cell_.height}).Inset(0, scale_(4));
    // The clip left by the last drawing call could cut the cursor off.
    canvas_.SetClip(Rect::At({}, size_));
    canvas_.Fill(bar, PureBlack);
    canvas_.Fill(bar.Moved({-line, 0}), PureWhite);
  }

  // The order matters: each member up to the window is made from those above it. The canvas comes
  // after the font and the icons, so it is destroyed before the masks that its strokes point to.
  Sdl sdl_;
  Desktop desktop_{sdl_};
  Scale scale_{desktop_};
  Font font_{sdl_, scale_(FontSize)};
  Icons icons_{scale_(IconSize)};
  Size cell_{font_.Advance(), scale_(CellHeight)};
  SdlWindow window_;

  Size size_;
  Canvas canvas_;
  std::optional<Point> cursor_;

  InputTranslator translator_;
  std::deque<Event> input_;
  std::optional<platform::SignalQueue> signals_;
};

}  // namespace

std::unique_ptr<Display> OpenGraphicsDisplay(const std::string& title) {
  if (!platform::EnvironmentVariable("DISPLAY")) throw std::runtime_error("DISPLAY is not set");
  return std::make_unique<GraphicsDisplay>(title);
}

}  // namespace kpt::kit
