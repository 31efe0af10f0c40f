/*
 * Lets the user try out colour schemes and backgrounds on the live windows, with a sample window
 * to show their effect. The menus send commands from consecutive runs of codes, and Choose turns a
 * command back into an index, applies the colours and notes their names. The colours found at the
 * start are kept for Cancel, while the names are what OK writes to the settings.
 */
#include "frame/wn_colour_manager.h"

#include <optional>
#include <span>

#include "frame/colour_schemes.h"
#include "kit/button.h"
#include "kit/combo_box.h"
#include "kit/list_box.h"
#include "kit/system_button.h"
#include "kit/text_field.h"
#include "services/wn_level_item.h"

namespace kpt {
namespace {

constexpr int ColourManagerHelp = 4;
constexpr kit::Rect WindowArea{7, 2, 70, 16};
constexpr kit::Rect SampleComboBox{1, 3, 20, 6};  // The height is that of its list.
constexpr kit::Rect SampleList{25, 3, 22, 3};

// Each run takes one code for each word, and the runs must not meet: from 10013 there is room for
// 18 backgrounds before the code of the default colours.
constexpr kit::EventCode EV_BACKGROUND_FIRST{10013};
constexpr kit::EventCode EV_DEFAULT_COLOURS{10031};
constexpr kit::EventCode EV_SCHEME_FIRST{10032};

// A run of menu entries whose commands follow one another.
struct Choices {
  // Only a view, so the words must outlive it.
  std::span<const std::string_view> words;
  kit::EventCode first;

  void AddTo(kit::Menu& menu) const {
    int command = first;
    for (const std::string_view word : words) {
      menu.Add(std::make_unique<WN_LEVEL_ITEM>(std::string(word), kit::EventCode(command++)));
    }
  }

  // The reverse of AddTo: with backgrounds starting at 10013, command 10015 gives index 2. A
  // command outside the run gives nothing, which lets Choose try one run after another.
  std::optional<int> Find(kit::EventCode command) const {
    if (command < first || command - first >= std::ssize(words)) return std::nullopt;
    return command - first;
  }
};

constexpr Choices Schemes{SchemeWords, EV_SCHEME_FIRST};
constexpr Choices Backgrounds{ColourWords, EV_BACKGROUND_FIRST};

}  // namespace

// The colours in use are copied before any choice can change them. The names start from the
// settings, so that OK without a choice writes back what was read.
WN_COLOUR_MANAGER::WN_COLOUR_MANAGER(Services& services)
    : WN_PAGE(services, {.title = "Screen Colour Manager", .helpContext = ColourManagerHelp, .area = WindowArea}),
      palettesAtOpen_(services.windows.Palettes()),
      backgroundAtOpen_(services.windows.Background()),
      paletteName_(services.settings.ReadString(SchemeKey, BuiltInPaletteName)),
      backgroundName_(services.settings.ReadString(BackgroundKey, BuiltInPaletteName)) {
  const ColourManagerLayout& layout = services.layouts.colourManager;
  Emplace<kit::Button>(layout.ok.left, layout.ok.top, layout.ok.width, " &OK ", EV_OK);
  Emplace<kit::Button>(layout.cancel.left, layout.cancel.top, layout.cancel.width, "&Cancel", EV_CANCEL);
  // Exit sends the same command as Cancel, and so takes the colours back too.
  Emplace<kit::Button>(layout.exit.left, layout.exit.top, layout.exit.width, " E&xit ", EV_CANCEL);
  BuildSample(layout);
  BuildMenus();
}

kit::Reply WN_COLOUR_MANAGER::Event(const kit::Event& event) {
  switch (event.code) {
    case EV_OK: Store(); break;
    case EV_CANCEL: UseColours(palettesAtOpen_, backgroundAtOpen_); break;
    // Palette and background commands are tried first; what Choose doesn't know goes to the page.
    default: return Choose(event.code) ? kit::Reply::Handled : WN_PAGE::Event(event);
  }
  PostClose();
  return kit::Reply::Handled;
}

void WN_COLOUR_MANAGER::BuildMenus() {
  kit::Menu& palette = GetMenuBar().Add("Pa~lette");
  palette.Add(std::make_unique<WN_LEVEL_ITEM>("DEFAULT", EV_DEFAULT_COLOURS));
  Schemes.AddTo(palette);
  Backgrounds.AddTo(GetMenuBar().Add("~Background"));
}

// Builds one of each common control, in selectable and unselectable form where that changes the
// look, so that a scheme can be judged at a glance.
void WN_COLOUR_MANAGER::BuildSample(const ColourManagerLayout& layout) {
  auto& sample = Emplace<kit::Window>(layout.sample, kit::WindowStyle{.title = "Sample Window"});
  sample.Attach<kit::SystemButton>();
  kit::Menu& menu = sample.Attach<kit::MenuBar>().Add("Click~Here");
  menu.Add("Option~1", kit::ev::None);
  menu.Add("Option~2", kit::ev::None);
  // Left unselectable to show how such an entry looks beside the others.
  menu.Add("Option~3", kit::ev::None).SetSelectable(false);

  const auto addField = [&](Spot spot, std::string_view text) -> kit::TextField& {
    return sample.Emplace<kit::TextField>(spot.left, spot.top, spot.width, layout.longestText, text);
  };
  addField(layout.selectable, "Selectable");
  addField(layout.nonSelectable, "Non Selectable").SetSelectable(false);
  sample.Emplace<kit::Button>(layout.click.left, layout.click.top, layout.click.width, "Clic~k");

  const std::vector<std::string> entries{"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"};
  sample.Emplace<kit::ComboBox>(SampleComboBox.left, SampleComboBox.top, SampleComboBox.width, entries,
                                SampleComboBox.height);
  std::vector<kit::ListBox::Entry> lines;
  lines.reserve(entries.size());
  for (const std::string& entry : entries) lines.push_back({entry});
  sample.Emplace<kit::ListBox>(SampleList, std::move(lines));
}

bool WN_COLOUR_MANAGER::Choose(kit::EventCode command) {
  kit::WindowManager& windows = GetServices().windows;
  if (command == EV_DEFAULT_COLOURS) {
    UseColours({}, kit::DefaultBackground);
    // The default covers both parts, so both names change together.
    paletteName_ = backgroundName_ = BuiltInPaletteName;
  } else if (const std::optional<int> scheme = Schemes.Find(command)) {
    // The same index picks the scheme and its name, so SchemeWords must keep the order that
    // ColourScheme counts in.
    windows.SetPalettes(ColourScheme(*scheme));
    paletteName_ = SchemeWords[*scheme];
  } else if (const std::optional<int> colour = Backgrounds.Find(command)) {
    // The index is cast straight to a colour, so ColourWords must follow the order of kit::Colour.
    windows.SetBackground(static_cast<kit::Colour>(*colour));
    backgroundName_ = ColourWords[*colour];
  } else {
    return false;
  }
  return true;
}

void WN_COLOUR_MANAGER::UseColours(const kit::PaletteMap& palettes, kit::Colour background) {
  GetServices().windows.SetPalettes(palettes);
  GetServices().windows.SetBackground(background);
}

// Writes names and not colours. Cancel needn't restore the names, since they reach the settings
// only here.
void WN_COLOUR_MANAGER::Store() {
  GetServices().settings.WriteString(SchemeKey, paletteName_);
  GetServices().settings.WriteString(BackgroundKey, backgroundName_);
}

}  // namespace kpt
