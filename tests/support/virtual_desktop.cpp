/*
 * Starts Xvfb, learns its display number from a file, points DISPLAY at it and opens a connection.
 * Input goes through xdotool, one process for each action, and is aimed at the window whose id
 * AwaitWindow() stored, so that call has to come first. Density, the close message and screenshots
 * use the Xlib connection directly.
 */
#include "support/virtual_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>

#include <climits>
#include <csignal>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/text.h"
#include "support/eventually.h"

namespace kpt::test {
namespace {

// Writing the empty text first creates the file and clears what an earlier run left in it.
platform::Descriptor OutputTo(const ScratchDirectory& directory, std::string_view name) {
  return platform::Descriptor::Open(directory.Write(name, ""), O_WRONLY);
}

// The server picks a free number, and prints it once it is ready. It ends with its last client, which is the test, so
// that not even a crash leaves it behind.
std::vector<std::string> ServerCommand(const std::string& screen) {
  // The screen is $0 of the shell. With exec the server takes the shell's place, so the
  // destructor's signal reaches the server itself.
  return {"sh", "-c", "exec Xvfb -displayfd 1 -nolisten tcp -terminate -extension GLX -screen 0 $0 2>/dev/null",
          screen};
}

}  // namespace

struct VirtualDesktop::Connection {
  // XOpenDisplay(nullptr) goes by DISPLAY, so the variable must be set before a Connection is
  // made. The pointer is null if the server cannot be reached.
  std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
};

std::uint32_t Screenshot::At(int x, int y) const {
  // In an image 4 wide, At(1, 2) is pixel 2 * 4 + 1 = 9. The bounds check covers the index alone,
  // so x has to be below the width.
  const int index = y * width + x;
  return pixels.at(static_cast<std::size_t>(index));
}

VirtualDesktop::VirtualDesktop(const std::string& screen)
    : server_(ServerCommand(screen), {}, OutputTo(directory_, "number")) {
  const auto isReady = [this] { return directory_.Read("number").ends_with('\n'); };
  // A server that exits ends the wait early. The line feed shows that the number has been written
  // in full.
  if (!Eventually([&] { return isReady() || server_.ExitStatus(); }) || !isReady()) {
    throw std::runtime_error("Xvfb does not start");
  }
  displayVariable_.emplace("DISPLAY", Format(":%d", std::stoi(directory_.Read("number"))));
  connection_ = std::make_unique<Connection>();
  if (!connection_->display) throw std::runtime_error("Xvfb does not answer");
}

VirtualDesktop::~VirtualDesktop() {
  // The client closes its connection while the server still runs. DISPLAY gets its old value back
  // afterwards, when the members are destroyed.
  connection_.reset();
  server_.Signal(SIGTERM);
  server_.Wait();
}

void VirtualDesktop::SetDensity(int dotsPerInch) {
  Display* const display = connection_->display.get();
  const std::string resource = Format("Xft.dpi: %d\n", dotsPerInch);
  // The property is replaced as a whole, so other resources in it are lost. With 8 bits to an
  // element, the size counts bytes.
  XChangeProperty(display, XDefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, CHAR_BIT, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(resource.data()), static_cast<int>(resource.size()));
  XSync(display, False);
}

void VirtualDesktop::AwaitWindow(const std::string& title) {
  std::optional<std::string> found;
  const auto appears = [&] { return (found = TryXdotool({"search", "--onlyvisible", "--name", title})).has_value(); };
  if (!Eventually(appears) || !found) throw std::runtime_error("no window is called " + title);
  // If several windows match, stoul stops at the first line's end and so takes the first id.
  window_ = std::stoul(*found);
  Xdotool(Format("windowfocus --sync %lu", window_));
}

void VirtualDesktop::Press(const std::string& keys) { Xdotool("key " + keys); }

void VirtualDesktop::Type(const std::string& text) {
  // The text is passed as one argument. Xdotool() would split it at its blanks and lose them.
  if (!TryXdotool({"type", "--", text})) throw std::runtime_error("cannot type " + text);
}

void VirtualDesktop::Click(int x, int y, int button) {
  Xdotool(Format("mousemove --window %lu %d %d mousedown %d mouseup %d", window_, x, y, button, button));
}

void VirtualDesktop::Drag(int fromX, int fromY, int toX, int toY) {
  Xdotool(Format("mousemove --window %lu %d %d mousedown 1 mousemove --window %lu %d %d mouseup 1", window_, fromX,
                 fromY, window_, toX, toY));
}

void VirtualDesktop::Resize(int width, int height) {
  // XGetImage needs the window to lie within the screen, and from the corner it has the most room
  // to grow.
  Xdotool(Format("windowmove %lu 0 0 windowsize %lu %d %d", window_, window_, width, height));
}

// There is no window manager, so this sends what one would.
void VirtualDesktop::PressCloseButton() {
  constexpr int BitsPerValue = 32;
  Display* const display = connection_->display.get();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window_;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = BitsPerValue;
  // Format 32 means that the data are read as longs, hence data.l, even where a long has 64 bits.
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, window_, False, NoEventMask, &event);
  XSync(display, False);
}

Screenshot VirtualDesktop::Look() const {
  Display* const display = connection_->display.get();
  XWindowAttributes window{};
  XGetWindowAttributes(display, window_, &window);
  XImage* const image = XGetImage(display, window_, 0, 0, window.width, window.height, AllPlanes, ZPixmap);
  Screenshot screenshot{.width = window.width, .height = window.height};
  for (int y = 0; y < window.height; ++y) {
    // Goes line by line, which is the order that At() reckons with.
    for (int x = 0; x < window.width; ++x) screenshot.pixels.push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return screenshot;
}

std::optional<std::string> VirtualDesktop::TryXdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  platform::Process xdotool(std::move(arguments), {}, OutputTo(directory_, "output"));
  xdotool.Wait();
  if (xdotool.Succeeded() != true) return std::nullopt;
  return directory_.Read("output");
}

void VirtualDesktop::Xdotool(const std::string& words) const {
  std::istringstream stream(words);
  // Splits at white space, so "key alt+f Down" becomes three arguments. An argument with a blank
  // in it has to go to TryXdotool() directly.
  if (!TryXdotool({std::istream_iterator<std::string>(stream), {}})) {
    throw std::runtime_error("xdotool " + words + ": " + directory_.Read("output"));
  }
}

}  // namespace kpt::test
