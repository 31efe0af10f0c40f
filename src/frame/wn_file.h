#pragma once

#include <string>
#include <vector>

#include "database/ri_file.h"
#include "fields/wn_page.h"
#include "kit/label.h"
#include "kit/list_box.h"
#include "kit/text_field.h"
#include "services/wn_status_line.h"

namespace kpt {

// The File Window, in which a data file is picked and then loaded or saved. After either has succeeded, it queues
// EV_FILE_NAME with the file's whole path. The directory that it shows is its own, and never the process's.
class WN_FILE final : public WN_PAGE {
 public:
  // The operation is EV_LOAD or EV_SAVE_AS.
  WN_FILE(Services& services, RI_FILE file, kit::EventCode operation);

  kit::Reply Event(const kit::Event& event) override;

 private:
  void AddParts();
  kit::ListBox& AddList(kit::Rect area, std::string_view heading, kit::EventCode onSelect);

  // The host path of a directory or file that the user names; empty on a drive that does not exist.
  std::string MakeFullPath(std::string_view name) const;
  void ShowFirstDirectory();
  // False if the user gives up on a directory that cannot be read, which leaves the window where it was.
  bool Scan(const std::string& directory);
  void CheckFileName();
  void TakePattern();

  std::string GetFileName() const;
  void Accept();
  void Load(const std::string& name, const std::string& path);
  void Save(const std::string& name, const std::string& path);
  void Succeed(std::string_view status, const std::string& path);
  void Report(std::string_view text) const { GetServices().messages.Report(text); }

  RI_FILE file_;
  kit::EventCode operation_;
  std::vector<platform::Drive> drives_;
  std::string directory_;
  std::string pattern_;
  std::string chosenFile_;  // Byte for byte, which the field cannot be for a name that is not UTF-8.

  WN_STATUS_LINE& statusLine_;
  kit::TextField* nameField_ = nullptr;
  kit::Label* directoryField_ = nullptr;
  kit::ListBox* driveList_ = nullptr;
  kit::ListBox* directoryList_ = nullptr;
  kit::ListBox* fileList_ = nullptr;
};

}  // namespace kpt
