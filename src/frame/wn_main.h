#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/product.h"
#include "kit/menu_bar.h"
#include "services/services.h"
#include "services/wn_level_item.h"
#include "services/wn_status_line.h"

namespace kpt {

// The window that lies beneath all others: its menus, and the commands that they give.
class WN_MAIN final : public kit::Window {
 public:
  static constexpr std::string_view ProgramTitle = "Norv Programming Tool";

  WN_MAIN(Services& services, const Product& product, Database& database);

  kit::Reply Event(const kit::Event& event) override;

 private:
  void AddMenus();
  void BecomeCurrent();
  bool RunCommand(kit::EventCode command);

  void SetFileName(std::optional<std::string> path);
  bool MayDiscardData();
  void Load();
  void New();
  void Save();
  void OpenFileWindow(kit::EventCode operation);
  void OpenRadioWindow(Operation operation);
  bool OpenPage(int index);
  void AskForValidation(kit::EventCode yes, kit::EventCode no);
  // Queues the next command if the data pass.
  void ValidateThen(kit::EventCode next);
  void RunShell();

  Services& services_;
  const Product& product_;
  Database& database_;

  WN_STATUS_LINE& statusLine_;
  kit::MenuBar& menuBar_;
  kit::PullDown* editMenu_ = nullptr;
  std::vector<WN_LEVEL_ITEM*> pageItems_;

  std::optional<std::string> fileName_;  // None while the data are untitled.
  bool shown_ = false;
  bool levelsApply_ = false;
  bool reopenEdit_ = false;
};

}  // namespace kpt
