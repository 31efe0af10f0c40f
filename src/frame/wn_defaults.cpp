/*
 * Edits four settings: the directory and extension for data files, and the serial and parallel
 * ports. The fields and buttons themselves hold the values while the window is open; OK reads them
 * back and writes them to the settings, and Exit just closes. Text fields are checked by handlers,
 * whereas a port button switches between two names when pressed. A serial port that the mouse
 * holds brings a warning, both at the start and on each switch to it.
 */
#include "frame/wn_defaults.h"

#include "platform/text.h"
#include "services/wn_text.h"

namespace kpt {
namespace {

constexpr int DefaultsHelp = 6;
constexpr kit::Rect WindowArea{10, 2, 60, 10};
constexpr int LabelColumn = 2;
constexpr Spot PathSpot{22, 1, 32};
constexpr Spot ExtensionSpot{22, 2, 7};
constexpr Spot SerialSpot{22, 3, 10};
constexpr Spot ParallelSpot{22, 4, 10};
constexpr Spot OkSpot{43, 5, 10};
constexpr Spot ExitSpot{43, 6, 10};

constexpr int LongestPath = 4095;
// One more than is taken from the settings, so that a typed "*.dat" leaves a character to spare.
constexpr int LongestTypedExtension = 6;
constexpr std::size_t LongestReadExtension = 5;

constexpr kit::EventCode EV_SERIAL_PORT{12003};
constexpr kit::EventCode EV_PARALLEL_PORT{10050};

// The button of a port shows its name, behind the mark of a hot key.
std::string PortOf(const kit::Button& button) { return button.Text().substr(1); }

}  // namespace

WN_DEFAULTS::WN_DEFAULTS(Services& services)
    : WN_PAGE(services, {.title = "Defaults", .helpContext = DefaultsHelp, .area = WindowArea}),
      mousePort_(services.host.MouseComPort()) {
  const SY_INI_FILE& settings = services.settings;
  AddButton(OkSpot, " &OK ", EV_OK);
  AddButton(ExitSpot, " E&xit ", EV_CANCEL);
  Emplace<WN_LABEL>(LabelColumn, PathSpot.top, "     Data File Path:");
  Emplace<WN_LABEL>(LabelColumn, ExtensionSpot.top, "Data File Extension:");
  path_ = &AddField(PathSpot, LongestPath, settings.ReadString("FILEPATH", "c:\\"), &WN_DEFAULTS::CheckDirectory);
  // Cut to five characters, enough for "*.dat".
  const std::string extension = settings.ReadString("FILEEXT", ".dat").substr(0, LongestReadExtension);
  extension_ = &AddField(ExtensionSpot, LongestTypedExtension, extension, &WN_DEFAULTS::CheckExtension);
  Emplace<WN_LABEL>(LabelColumn, SerialSpot.top, "        Serial Port:");
  Emplace<WN_LABEL>(LabelColumn, ParallelSpot.top, "      Parallel Port:");
  // The ampersand in front marks the hot key. PortOf drops the first character unseen, so each
  // text given to a port button must begin with it.
  serial_ = &AddButton(SerialSpot, "&" + settings.ReadString("COMPORT", "COM1"), EV_SERIAL_PORT);
  parallel_ = &AddButton(ParallelSpot, "&" + settings.ReadString("LPTPORT", "LPT1"), EV_PARALLEL_PORT);

  // A mouse port of 0 matches nothing and brings no warning.
  if (mousePort_ != 0 && mousePort_ == settings.ReadSymbol("COMPORT", 1)) {
    services.messages.Report(Format(
        "WARNING! The default Radio port COM%d is already in use by another device, possibly a mouse.", mousePort_));
  }
}

kit::Reply WN_DEFAULTS::Event(const kit::Event& event) {
  switch (event.code) {
    // OK differs from Exit only in storing first; both then close the window.
    case EV_OK: Store(); [[fallthrough]];
    case EV_CANCEL: PostClose(); break;
    case EV_SERIAL_PORT: ToggleSerialPort(); break;
    // Any name but LPT1 turns into LPT1, so an odd name from the settings is gone after one press.
    case EV_PARALLEL_PORT: parallel_->SetText(PortOf(*parallel_) == "LPT1" ? "&LPT2" : "&LPT1"); break;
    default: return WN_PAGE::Event(event);
  }
  return kit::Reply::Handled;
}

// A field is checked on Enter and when the user leaves it, but not when help or a message comes over the window.
kit::TextField& WN_DEFAULTS::AddField(Spot spot, int maxLength, std::string_view text, Check check) {
  auto& field = Emplace<kit::TextField>(spot.left, spot.top, spot.width, maxLength, text);
  field.SetHandler([this, check](kit::EventCode code) {
    // The check is a member pointer, which lets both fields share this one handler.
    return code != kit::ev::Current && Active() ? (this->*check)(code) : kit::Reply::Handled;
  });
  return field;
}

kit::Button& WN_DEFAULTS::AddButton(Spot spot, std::string text, kit::EventCode value) {
  return Emplace<kit::Button>(spot.left, spot.top, spot.width, std::move(text), value);
}

// The path must resolve against the start directory and drives, and the directory must be
// listable. On Enter a bad path is left in the field for the user to mend; on leaving, the start
// directory takes its place. Both cases refuse the event.
kit::Reply WN_DEFAULTS::CheckDirectory(kit::EventCode code) {
  const platform::Host& host = GetServices().host;
  const std::optional<std::string> path = platform::ResolvePath(path_->Text(), host.StartDirectory(), host.Drives());
  if (path && !host.ListDirectory(*path).error) return kit::Reply::Handled;

  if (code == kit::ev::Select) {
    GetServices().messages.Report("ERROR! The default directory does not exist.");
  } else {
    GetServices().messages.Report(
        "ERROR! The default directory does not exist, The Current Working Directory will be assigned as default.");
    path_->SetText(host.StartDirectory());
  }
  return kit::Reply::Refused;
}

// Accepts text that begins with a dot or has "*." in it: ".dat" and "*.dat" pass, "dat" doesn't.
// On Enter the text stays as typed, and on leaving it becomes "*.*". Unlike the directory check,
// it never refuses the event.
kit::Reply WN_DEFAULTS::CheckExtension(kit::EventCode code) {
  const std::string text = extension_->Text();
  if (!text.starts_with('.') && text.find("*.") == std::string::npos) {
    GetServices().messages.Report("ERROR! The Filename Extension must have the form '.ABC'. ");
    if (code != kit::ev::Select) extension_->SetText("*.*");
  }
  return kit::Reply::Handled;
}

void WN_DEFAULTS::ToggleSerialPort() {
  // Any name but COM1 leads back to COM1.
  const int port = PortOf(*serial_) == "COM1" ? 2 : 1;
  serial_->SetText(Format("&COM%d", port));
  // The button already shows the new port when the warning comes, and keeps it; another press
  // moves on.
  if (port != mousePort_) return;
  GetServices().messages.Report(
      Format("WARNING! COM%d is already in use by another device, possibly a mouse. Please choose again.", port));
}

// The port names are stored without their hot key mark, which the constructor puts back when it
// reads them.
void WN_DEFAULTS::Store() {
  SY_INI_FILE& settings = GetServices().settings;
  settings.WriteString("COMPORT", PortOf(*serial_));
  settings.WriteString("LPTPORT", PortOf(*parallel_));
  settings.WriteString("FILEPATH", path_->Text());
  settings.WriteString("FILEEXT", extension_->Text());
}

}  // namespace kpt
