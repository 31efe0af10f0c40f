// What the File Window's OK does.
#include "frame/wn_file.h"
#include "kit/busy_pointer.h"
#include "kit/unicode.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace kpt {

std::string WN_FILE::GetFileName() const {
  const std::string text = nameField_->Text();
  return text == kit::ToUtf8(kit::FromUtf8(chosenFile_)) ? chosenFile_ : text;
}

void WN_FILE::Accept() {
  const std::string name = GetFileName();
  if (name.empty() || platform::HasWildcards(name)) return GetServices().messages.Beep();
  // A file from the list is in this directory, even if its name begins like a drive's.
  const std::string path = name == chosenFile_ ? platform::JoinPath(directory_, name) : MakeFullPath(name);
  operation_ == EV_LOAD ? Load(name, path) : Save(name, path);
}

void WN_FILE::Load(const std::string& name, const std::string& path) {
  if (!platform::Exists(path)) {
    Report("ERROR! The File was not found, Please pick again");
    return nameField_->SetText(pattern_);
  }
  switch (kit::WhileBusy(GetServices().windows.Screen(), [&] { return file_.Load(path); })) {
    case Database::Outcome::WrongProduct:
      return Report(Format("ERROR! File does Not match this product, File:%s.", name.c_str()));
    case Database::Outcome::Corrupt: return Report(Format("ERROR! Invalid or corrupted Data File: %s.", name.c_str()));
    case Database::Outcome::Taken:
      GetServices().program.dataChanged = true;
      return Succeed(Format("Radio data read from %s.", name.c_str()), path);
  }
}

void WN_FILE::Save(const std::string& name, const std::string& path) {
  Services& services = GetServices();
  if (platform::Exists(path) &&
      !services.messages.Confirm(Format("WARNING! File: %s   already exists. Overwrite it?", name.c_str()))) {
    return;
  }
  statusLine_.SetText("");
  switch (kit::WhileBusy(services.windows.Screen(), [&] { return file_.Save(services.host, path); })) {
    case RI_FILE::SaveResult::CouldNotOpen:
      return Report(Format("WARNING! The Program  couldn't open %s. It may be a read-only file.", name.c_str()));
    case RI_FILE::SaveResult::Failed:
      return Report(Format("WARNING! The Program  failed to map & save the items in %s.", name.c_str()));
    case RI_FILE::SaveResult::Saved: return Succeed(Format("Radio data written to %s.", name.c_str()), path);
  }
}

void WN_FILE::Succeed(std::string_view status, const std::string& path) {
  GetServices().messages.Beep();
  statusLine_.SetText(status);
  GetServices().events.Post({.code = EV_FILE_NAME, .text = path});
}

}  // namespace kpt
