// Shows every object of the kit on whichever display can be had, or with an argument on the text display. At the end it
// prints what the Name field holds.

#include <cstdlib>
#include <exception>
#include <iostream>

#include "kit/button.h"
#include "kit/combo_box.h"
#include "kit/label.h"
#include "kit/list_box.h"
#include "kit/menu_bar.h"
#include "kit/open_display.h"
#include "kit/status_bar.h"
#include "kit/system_button.h"
#include "kit/text_field.h"
#include "kit/text_view.h"
#include "kit/window_manager.h"
#include "platform/text.h"

namespace kpt::kit {
namespace {

// Buttons and menu entries share these codes, so SampleWindow::Event opens the same dialog
// whichever of them was used.
constexpr EventCode ShowMessage{10001};
constexpr EventCode ShowHelp{10002};

constexpr const char* Story =
    "Tab and Shift-Tab move between the fields. Alt and an underlined letter opens a menu or presses a button. "
    "Drag a window by its title bar to move it, and press Esc to close it.";

// Builds a dialog that has yet to be handed to a WindowManager. The zero origin does not matter,
// since a centred window is placed by its size: 46 by 10 on an 80 by 24 screen lands at 17, 7.
std::unique_ptr<Window> MakeDialog(const std::string& title, Look look) {
  auto dialog =
      std::make_unique<Window>(Rect{0, 0, 46, 10}, WindowStyle{.title = title, .centred = true, .look = look});
  dialog->Attach<SystemButton>();
  dialog->Emplace<TextView>(Rect{1, 1, 42, 5}, Story);
  // 17 + 10 + 17 makes 44, the 46 columns less one on either side, so the button stands in the
  // middle.
  dialog->Emplace<Button>(17, 7, 10, "&OK", ev::Close);
  return dialog;
}

class SampleWindow : public Window {
 public:
  SampleWindow() : Window({3, 1, 74, 22}, {.title = "Every Object", .maximizable = true}) {
    Attach<SystemButton>();
    AddMenus();
    Attach<StatusBar>().SetText("Ready");
    AddFields();
    AddList();
    AddTable();
    Emplace<TextView>(Rect{44, 8, 27, 8}, Story, TextView::Border::Box);
    Emplace<Button>(2, 16, 12, "&Message", ShowMessage);
    Emplace<Button>(16, 16, 12, "&Help", ShowHelp);
    Emplace<Button>(30, 16, 12, "Greyed").SetSelectable(false);
  }

  std::string Name() const { return name_.Text(); }

  Reply Event(const kit::Event& event) override {
    switch (event.code) {
      case ShowMessage: Manager()->Add(MakeDialog("Message", Look::Message)); return Reply::Handled;
      case ShowHelp: Manager()->Add(MakeDialog("Help", Look::Help)); return Reply::Handled;
      // A request to close this window ends the program instead. Returning Handled keeps the
      // request from Window::Event, so the window is still open when Run reads the name.
      case ev::CloseRequest: Post(ev::ExitRequest); return Reply::Handled;
      default: return Window::Event(event);
    }
  }

 private:
  void AddMenus() {
    auto& bar = Attach<MenuBar>();
    PullDown& file = bar.Add("&File");
    file.Add("&Message", ShowMessage);
    file.Add("&Greyed", ShowMessage).SetSelectable(false);
    file.AddSeparator();
    file.Add("E&xit", ev::ExitRequest);
    PullDown& pages = bar.Add("&Pages");
    for (int page = 1; page <= 22; ++page) pages.Add(Format("Page %d of a long menu", page), ShowHelp);
    bar.Add("&Quit", ev::ExitRequest);
  }

  void AddFields() {
    int line = 0;
    for (const char* const label : {"Name", "Password", "Frequency", "Power", "Serial Number"}) {
      Emplace<Label>(2, ++line, 15, label);
    }
    Emplace<PasswordField>(18, 2, 12, 12, "secret");
    Emplace<NumberField>(18, 3, 12, 10, "174.01250");
    Emplace<Label>(31, 3, 3, "MHz");
    Emplace<ComboBox>(18, 4, 12, std::vector<std::string>{"Low", "Medium", "High"});
    Emplace<TextField>(18, 5, 12, 12, "0042117").SetSelectable(false);
  }

  void AddList() {
    Emplace<ListBox>(Rect{45, 1, 25, 6}, std::vector<ListBox::Entry>{{"a:", Glyph::Floppy},
                                                                     {"c:", Glyph::FixedDisk},
                                                                     {"d:", Glyph::OtherDrive},
                                                                     {"..", Glyph::Parent},
                                                                     {"fleets", Glyph::Folder},
                                                                     {"depot.dat"},
                                                                     {"van.dat"}});
  }

  void AddTable() {
    auto& table = Emplace<Container>(Rect{1, 8, 42, 7});
    // Twelve rows in a container of seven lines make it scroll. Row 0 reads 1, 100, Channel A and
    // row 11 reads 12, 375, Channel L.
    for (int row = 0; row < 12; ++row) {
      table.Emplace<Label>(0, row, 2, std::to_string(row + 1), Align::Right);
      table.Emplace<NumberField>(3, row, 8, 4, std::to_string(100 + 25 * row));
      table.Emplace<TextField>(12, row, 16, 16, Format("Channel %c", 'A' + row));
      table.Emplace<ComboBox>(29, row, 14, std::vector<std::string>{"Disabled", "Enabled"});
    }
  }

  // Initialized after the Window base but before the constructor's body, so this field exists
  // before everything that the body adds. The terminal test relies on that when it types a name at
  // once, without moving the focus.
  TextField& name_ = Emplace<TextField>(18, 1, 22, 30, "Base station");
};

std::string Run(DisplayChoice choice) {
  const auto display = OpenDisplay(choice, "Kit Sample");
  const platform::SteadyClock clock;
  EventManager events(*display, clock);
  WindowManager windows(*display, events);
  const SampleWindow& window = windows.Add(std::make_unique<SampleWindow>());
  // The condition is never met, so the loop runs until an exit is requested. The name is copied
  // out before the manager, the events and the display are destroyed, in that order.
  windows.RunUntil([] { return false; });
  return window.Name();
}

}  // namespace
}  // namespace kpt::kit

int main(int argc, char** /*argv*/) try {
  using kpt::kit::DisplayChoice;
  // Run has destroyed its display by the time the name is written, so the line goes to the
  // ordinary output and not under the kit's screen.
  std::cout << kpt::kit::Run(argc > 1 ? DisplayChoice::Text : DisplayChoice::Best) << '\n';
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
