#include "fields/printout.h"

#include <algorithm>
#include <vector>

#include "kit/text_view.h"
#include "services/lines.h"

namespace kpt {
namespace {

constexpr int PaperWidth = 80;
constexpr int MostLines = 200;
constexpr std::string_view LineEnd = "\n\r";

// Bytes from a radio or a file must not command the printer.
char Printable(char character) { return character >= ' ' && character <= '~' ? character : '?'; }

class Canvas {
 public:
  void Write(kit::Point at, std::string_view text) {
    if (at.y < 0 || at.y >= MostLines || at.x < 0) return;
    if (at.y >= std::ssize(lines_)) lines_.resize(at.y + 1, BlankLine());
    if (at.x < PaperWidth) std::ranges::transform(text.substr(0, PaperWidth - at.x), &lines_[at.y][at.x], Printable);
  }

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  static std::string BlankLine() { return std::string(PaperWidth, ' '); }

  std::vector<std::string> lines_{BlankLine()};
};

int HiddenLines(const kit::Container& container) {
  int bottom = 0;
  for (const auto& child : container.Children()) bottom = std::max(bottom, child->Area().Bottom());
  return std::max(0, bottom - container.Viewport().height);
}

// How far the tables above a line push it down. Of tables that stand side by side, the longest counts.
int Displacement(const std::vector<const kit::Container*>& tables, int line) {
  int lines = 0;
  for (const kit::Container* table : tables) {
    const kit::Rect area = table->Area();
    if (area.Bottom() <= line) lines = std::max(lines, Displacement(tables, area.top) + HiddenLines(*table));
  }
  return lines;
}

void PrintText(Canvas& canvas, const kit::Object& object, kit::Point at) {
  const std::string text = object.PrintedText();
  if (dynamic_cast<const kit::TextView*>(&object)) {
    for (const std::string_view line : SplitLines(text))
      canvas.Write({at.x, at.y++}, line.substr(0, object.Area().width));
  } else if (!text.empty() || object.Class() == kit::ObjectClass::TextField) {
    canvas.Write(at, text);
  }
}

void PrintContents(Canvas& canvas, const kit::Container& container, kit::Point origin) {
  std::vector<const kit::Container*> tables;
  for (const auto& child : container.Children()) {
    if (const auto* table = dynamic_cast<const kit::Container*>(child.get())) tables.push_back(table);
  }
  for (const auto& child : container.Children()) {
    const kit::Point place = child->Area().Origin();
    const kit::Point at = origin + place + kit::Point{0, Displacement(tables, place.y)};
    if (const auto* inner = dynamic_cast<const kit::Container*>(child.get())) {
      PrintContents(canvas, *inner, at);
    } else {
      PrintText(canvas, *child, at);
    }
  }
}

}  // namespace

std::string MakePrintout(const kit::Window& window) {
  Canvas canvas;
  PrintContents(canvas, window, {});

  std::string bytes = window.Title().substr(0, PaperWidth);
  bytes.append(LineEnd).append(LineEnd);
  for (const std::string& line : canvas.Lines()) bytes.append(line).append(LineEnd);
  return bytes + "\n\n";
}

}  // namespace kpt
