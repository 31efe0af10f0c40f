// The user's steps, made of keys and clicks.
#include <algorithm>

#include "fields/field_widget.h"
#include "kit/combo_box.h"
#include "kit/text_view.h"
#include "support/program/program_driver.h"

namespace kpt::test {
namespace {

namespace keys = kit::keys;

// Enter() gives up on a button after this many presses, because a text that the button lacks would
// otherwise keep its loop going for ever.
constexpr int MostButtonValues = 32;

// With nothing but blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
// goes. Otherwise " OK " becomes " OK" and then "OK".
std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text.erase(0, text.find_first_not_of(' '));
}

}  // namespace

kit::Window& ProgramDriver::TopWindow() {
  kit::Window* top = GetServices().windows.Top();
  if (!top) Fail("no window is open", "");
  return *top;
}

void ProgramDriver::Click(std::string_view textOnScreen) {
  const std::optional<kit::Point> cell = screen.Find(textOnScreen);
  if (!cell) Fail("not on the screen: ", textOnScreen);
  ClickAt(*cell);
}

// Alt with the menu's first letter in lower case opens it, Alt+f for "File", so the menu's name
// must not be empty. The entry is sought together with the frame on its left, which keeps the same
// word elsewhere on the screen from matching. The blank behind it rules out a longer word.
void ProgramDriver::Choose(std::string_view menu, std::string_view entry) {
  Press(kit::Alt(static_cast<char32_t>(std::tolower(menu.front()))));
  // One program sets its Print entry in by a blank.
  for (const char* margin : {"│ ", "│  "}) {
    const std::optional<kit::Point> edge = screen.Find(margin + std::string(entry) + ' ');
    // Two cells from the frame is the entry's first letter or, with the wider margin, the blank
    // before it.
    if (edge) return ClickAt(*edge + kit::Point{2, 0});
  }
  Fail("no menu entry ", entry);
}

// Searches the top window alone, so a button beneath a message box does not count.
kit::Object* ProgramDriver::FindButton(std::string_view caption) {
  for (kit::Object* object : TopWindow().Descendants()) {
    if (object->Class() == kit::ObjectClass::Button && Trimmed(object->PrintedText()) == caption) return object;
  }
  return nullptr;
}

void ProgramDriver::Push(std::string_view button) {
  if (!PushIfOffered(button)) Fail("no button ", button);
}

bool ProgramDriver::PushIfOffered(std::string_view button) {
  const kit::Object* found = FindButton(button);
  // The click may close the window that owns the button, so afterwards the pointer is compared
  // with null but not followed.
  if (found) ClickAt(found->ScreenArea().Origin());
  return found != nullptr;
}

std::string ProgramDriver::Message() {
  const kit::Window& top = TopWindow();
  return top.Style().look == kit::Look::Message ? top.Children().front()->PrintedText() : "";
}

std::string ProgramDriver::TakeMessage(std::string_view answer) {
  // Fetched before the push, which may take the box away.
  std::string message = Message();
  if (!message.empty()) Push(answer);
  return message;
}

void ProgramDriver::AgreeTo(std::string_view warning) {
  if (Message().starts_with(warning)) Push("OK");
}

// Success is another window on top, and a message box counts as one. If the first window is still
// on top, Escape leaves the menu.
bool ProgramDriver::OpenPage(std::string_view title) {
  const kit::WindowId main = TopWindow().Id();
  Choose("Edit", title);
  if (TopWindow().Id() != main) return true;
  Press(keys::Escape);
  return false;
}

void ProgramDriver::ClosePage(Validation validation) {
  Press(keys::Escape);
  Answer(validation);
}

std::vector<std::string> ProgramDriver::PrintPage(std::string_view title) {
  if (!OpenPage(title)) Fail("cannot open ", title);
  // Without this count, a print that did nothing would pass off an older job as the page.
  const std::size_t jobs = PrintJobs().size();
  Press(kit::Alt(U'p'));
  if (PrintJobs().size() == jobs) Fail("nothing was printed of ", title);
  ClosePage();
  const std::string_view job = PrintJobs().back();
  std::vector<std::string> lines;
  // Lines end in "\n\r", in that order, and text after the last pair is dropped. "T\n\r\n\rA\n\r"
  // splits into "T", "" and "A", of which "A" is returned.
  for (std::size_t at = 0, end; (end = job.find("\n\r", at)) != std::string_view::npos; at = end + 2) {
    lines.emplace_back(job.substr(at, end - at));
  }
  lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(2, lines.size()));  // The title and a blank.
  return lines;
}

FieldWidget& ProgramDriver::FindWidget(FieldId field, int element) {
  for (kit::Object* object : TopWindow().Descendants()) {
    auto* widget = dynamic_cast<FieldWidget*>(object);
    if (widget && &widget->GetItem() == &Fields()[field] && widget->GetElement() == element) return *widget;
  }
  Fail("the top window does not show that element of ", field.identifier);
}

bool ProgramDriver::GoTo(FieldId field, int element) {
  kit::Window& page = TopWindow();
  kit::Object& object = FindWidget(field, element).GetObject();
  // Navigate() runs inside the program because leaving the old field may open a message box. The
  // page was looked up beforehand, since such a box would now be the top window.
  Do([&page, &object] { page.Navigate(object); });
  return page.Focused() == &object;
}

void ProgramDriver::Enter(FieldId field, std::string_view text, int element) {
  if (!GoTo(field, element) || !Message().empty()) Fail("cannot get to ", field.identifier);
  const kit::Object& object = FindWidget(field, element).GetObject();
  if (const auto* box = dynamic_cast<const kit::ComboBox*>(&object)) {
    Press({keys::Enter, keys::Home});
    const auto entry = std::ranges::find(box->Entries(), Trimmed(std::string(text)), Trimmed);
    if (entry == box->Entries().end()) Fail("not in the list: ", text);
    // Home has put the list at its first entry, so the third entry takes two steps down.
    for (auto above = box->Entries().begin(); above != entry; ++above) screen.Press(keys::Down);
    Press(keys::Enter);
  } else if (object.Class() == kit::ObjectClass::Button) {
    // The message is checked first, because with a box on top Shown() would not find the field and
    // would throw. A button that shows the text already is not pressed.
    for (int presses = 0; Message().empty() && Shown(field, element) != text; ++presses) {
      if (presses == MostButtonValues) Fail("the button never shows ", text);
      Press(keys::Enter);
    }
  } else {
    screen.Press(keys::End);
    // One Backspace for each byte printed, padding included, clears the old text from its end.
    for (std::size_t left = object.PrintedText().size(); left > 0; --left) screen.Press(keys::Backspace);
    screen.Type(text);
    Press(keys::Enter);
  }
}

std::string ProgramDriver::Shown(FieldId field, int element) {
  return Trimmed(FindWidget(field, element).GetObject().PrintedText());
}

bool ProgramDriver::Load(std::string_view name) {
  Choose("File", "Load");
  AgreeTo("WARNING!  Current Data");
  return EnterFileName(name);
}

bool ProgramDriver::SaveAs(std::string_view name, Validation validation) {
  Choose("File", "Save As..");
  Answer(validation);
  // A message at this point is a complaint from the validation. It is left on the screen, and no
  // file name is typed into it.
  return Message().empty() && EnterFileName(name);
}

bool ProgramDriver::EnterFileName(std::string_view name) {
  screen.Type(name);
  Press(keys::Enter);
  AgreeTo("WARNING! File:");
  // The Exit button is sought in the top window, so a message about a failure hides it and makes
  // the answer false.
  return PushIfOffered("Exit");
}

bool ProgramDriver::ReadRadio() {
  Choose("Radio", "Read");
  return PushIfOffered("Done");
}

bool ProgramDriver::ProgramRadio(Validation validation) {
  Choose("Radio", "Program");
  Answer(validation);
  return PushIfOffered("Done");
}

}  // namespace kpt::test
