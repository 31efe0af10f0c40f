// The File Window's face, and finding a file with it. Loading and saving are in wn_file_transfer.cpp.
#include "frame/wn_file.h"

#include "frame/critical_error.h"
#include "kit/busy_pointer.h"
#include "kit/button.h"
#include "kit/word_wrap.h"
#include "platform/paths.h"
#include "services/wn_text.h"

namespace kpt {
namespace {

constexpr kit::EventCode EV_FIRST_SCAN{10036};
constexpr kit::EventCode EV_DRIVE_CHOSEN{10053};
constexpr kit::EventCode EV_DIRECTORY_CHOSEN{10054};
constexpr kit::EventCode EV_FILE_CHOSEN{10055};
constexpr kit::EventCode EV_NAME_ENTERED{10056};

constexpr int HelpTopic = 5;
constexpr int LongestPath = 4095;
constexpr std::size_t LongestExtension = 5;
// The wildcards * and ? are not among these, since the name field also takes patterns.
constexpr std::string_view ForbiddenCharacters = " +,:;<>=|{}()[]'\"";

// "dat", ".dat" and "*.dat" all give "*.dat".
std::string PatternOf(const std::string& extension) {
  // Gives the character once if the extension has none, and otherwise nothing. For "dat" both are
  // put in front; for ".dat" only the star.
  const auto ifLacking = [&](char c) { return std::string(extension.find(c) == std::string::npos ? 1 : 0, c); };
  return ifLacking('*') + ifLacking('.') + extension;
}

kit::Glyph IconOf(platform::DriveKind kind) {
  if (kind == platform::DriveKind::Removable) return kit::Glyph::Floppy;
  return kind == platform::DriveKind::Fixed ? kit::Glyph::FixedDisk : kit::Glyph::OtherDrive;
}

// True for text that ends at a separator, for "." and "..", and for empty text.
bool NamesDirectory(std::string_view text) {
  const std::string last = platform::FileNameOf(text);
  return last.empty() || last == "." || last == "..";
}

}  // namespace

// The name field starts with the pattern, so pattern_ must be set before AddParts runs. No
// directory is read yet; that waits until the window is shown.
WN_FILE::WN_FILE(Services& services, RI_FILE file, kit::EventCode operation)
    : WN_PAGE(services,
              {.title = "File Window", .helpContext = HelpTopic, .area = {15, 4, 58, 14}, .printable = false}),
      file_(std::move(file)),
      operation_(operation),
      drives_(services.host.Drives()),
      directory_(services.host.StartDirectory()),
      pattern_(PatternOf(services.settings.ReadString("FILEEXT", "*.dat").substr(0, LongestExtension))),
      statusLine_(Attach<WN_STATUS_LINE>()) {
  AddParts();
  std::vector<kit::ListBox::Entry> entries;
  // One entry for each drive in the same order, because the index chosen in the list is used
  // directly on drives_.
  for (const platform::Drive& drive : drives_) entries.push_back({{drive.letter, ':'}, IconOf(drive.kind)});
  driveList_->SetEntries(std::move(entries));
}

void WN_FILE::AddParts() {
  const FileWindowLayout& layout = GetServices().layouts.file;
  Emplace<kit::Button>(16, 9, 9, " &OK ", EV_OK);
  Emplace<kit::Button>(32, 9, 9, " E&xit ", EV_CANCEL);

  Emplace<WN_LABEL>(2, layout.name.top, "File Name:");
  nameField_ = &Emplace<kit::TextField>(layout.name.left, layout.name.top, layout.name.width, LongestPath, pattern_);
  nameField_->SetHandler([this](kit::EventCode code) {
    // Enter only posts a command, and the checking is done in Event.
    if (code == kit::ev::Select) Post(EV_NAME_ENTERED);
    return kit::Reply::Handled;
  });
  Emplace<WN_LABEL>(2, layout.directory.top, "Directory:");
  directoryField_ = &Emplace<WN_LABEL>(layout.directory, "");

  driveList_ = &AddList({2, 4, 8, 4}, "Drives:", EV_DRIVE_CHOSEN);
  directoryList_ = &AddList({13, 4, 19, 4}, "Directories:", EV_DIRECTORY_CHOSEN);
  fileList_ = &AddList({35, 4, 19, 4}, "Files:", EV_FILE_CHOSEN);
}

kit::ListBox& WN_FILE::AddList(kit::Rect area, std::string_view heading, kit::EventCode onSelect) {
  // The heading takes the row above the list, so the area must leave that row free.
  Emplace<WN_LABEL>(area.left, area.top - 1, heading);
  auto& list = Emplace<kit::ListBox>(area);
  list.SetHandler([this, onSelect](kit::EventCode code) {
    if (code == kit::ev::Select) Post(onSelect);
    return kit::Reply::Handled;
  });
  return list;
}

kit::Reply WN_FILE::Event(const kit::Event& event) {
  switch (event.code) {
    // Posted instead of run here, so that the page handles Show before the directory is read and
    // an error box can come up.
    case kit::ev::Show: Post(EV_FIRST_SCAN); return WN_PAGE::Event(event);
    case EV_FIRST_SCAN: ShowFirstDirectory(); break;
    case EV_DRIVE_CHOSEN: Scan(drives_[driveList_->CurrentIndex()].root); break;
    case EV_DIRECTORY_CHOSEN:
      // Normalising resolves the parent entry: "/data/old" joined with ".." becomes "/data".
      Scan(platform::NormalPath(platform::JoinPath(directory_, directoryList_->Current()->text)));
      break;
    case EV_FILE_CHOSEN:
      chosenFile_ = fileList_->Current()->text;
      nameField_->SetText(chosenFile_);
      break;
    case EV_NAME_ENTERED: CheckFileName(); break;
    case EV_OK: Accept(); break;
    case EV_CANCEL: PostClose(); break;
    default: return WN_PAGE::Event(event);
  }
  return kit::Reply::Handled;
}

// A name that can't be resolved gives an empty path, which callers put to IsDirectory before they
// scan it.
std::string WN_FILE::MakeFullPath(std::string_view name) const {
  return platform::ResolvePath(name, directory_, drives_).value_or("");
}

void WN_FILE::ShowFirstDirectory() {
  const std::string wanted = MakeFullPath(GetServices().settings.ReadString("FILEPATH", "c:\\"));
  // Falls back to the start directory when the stored one is the same, is no directory, or can't
  // be read and the user gives up.
  if (wanted == directory_ || !platform::IsDirectory(wanted) || !Scan(wanted)) Scan(directory_);
}

// Reads a directory and fills both lists from it. Returns false if the user declines to try again
// after an error; nothing has been changed by then, so the window still shows the former
// directory.
bool WN_FILE::Scan(const std::string& directory) {
  const auto list = [&] {
    return kit::WhileBusy(GetServices().windows.Screen(), [&] { return GetServices().host.ListDirectory(directory); });
  };
  platform::DirectoryListing listing = list();
  // Each consent in the error box leads to another attempt, for as long as the error lasts.
  for (; listing.error; listing = list()) {
    if (!GetServices().messages.Confirm(CriticalErrorText(listing.error))) return false;
  }
  // The argument may be directory_ itself, as in a rescan, so directory_ must not be altered
  // before this line.
  directory_ = directory;
  directoryField_->SetText(kit::Abridge(directory_, directoryField_->Area().width));

  std::vector<kit::ListBox::Entry> directories;
  // The root has no parent to go to.
  if (directory_ != "/") directories.push_back({"..", kit::Glyph::Parent});
  for (const std::string& name : listing.directories) directories.push_back({name, kit::Glyph::Folder});
  directoryList_->SetEntries(std::move(directories));

  // A plain file name would match at most itself, so the usual pattern replaces it. A pattern that
  // the user typed stays in force from one directory to the next.
  if (!platform::HasWildcards(nameField_->Text())) nameField_->SetText(pattern_);
  const std::string pattern = nameField_->Text();
  std::vector<kit::ListBox::Entry> files;
  for (const std::string& name : listing.files) {
    if (platform::MatchesPattern(name, pattern)) files.push_back({name});
  }
  fileList_->SetEntries(std::move(files));
  return true;
}

// Handles Enter in the name field: completes the name, refuses forbidden characters, then either
// lists by the text or accepts it as a file.
void WN_FILE::CheckFileName() {
  std::string text = nameField_->Text();
  if (!NamesDirectory(text) && platform::FileNameOf(text).find('.') == std::string::npos) {
    // Adds the usual extension to a name without a dot: with the pattern "*.dat", "site" becomes
    // "site.dat" and "*" becomes "*.dat". PatternOf has made sure that there is a dot to find.
    text += pattern_.substr(pattern_.rfind('.'));
    nameField_->SetText(text);
  }
  if (text.find_first_of(ForbiddenCharacters) != std::string::npos) {
    return Report("ERROR! Invalid FileName, Please re-enter.");
  }
  NamesDirectory(text) || platform::HasWildcards(text) ? TakePattern() : Accept();
}

// The text may begin with a directory to go to, and may end there.
void WN_FILE::TakePattern() {
  const std::string text = nameField_->Text();
  const std::string directory = MakeFullPath(NamesDirectory(text) ? text : platform::DirectoryOf(text));
  // Must come before Scan, which takes its pattern from the field. If no wildcard is left there,
  // Scan puts the usual pattern in.
  nameField_->SetText(platform::FileNameOf(text));
  // When the text leads to no directory, the present one is listed again with the new pattern.
  Scan(platform::IsDirectory(directory) ? directory : directory_);
}

}  // namespace kpt
