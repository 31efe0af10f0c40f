// The main window's face and its events. The commands are in wn_main_commands.cpp.
#include "frame/wn_main.h"

#include <utility>

#include "services/wn_password.h"
#include "services/wn_text.h"

namespace kpt {
namespace {

constexpr kit::Rect WindowArea{5, 1, 70, 16};
constexpr kit::Rect TitleBoxArea{11, 2, 47, 8};
constexpr int HelpTopic = 2;

std::string TitleBoxText(const Product& product) {
  return std::string(product.versionLine) + "\n\n" + std::string(product.purposeLine) + "\n\n" +
         "     For use by authorised service staff";
}

}  // namespace

WN_MAIN::WN_MAIN(Services& services, const Product& product, Database& database)
    : Window(WindowArea, {.title = std::string(ProgramTitle), .maximizable = true, .helpContext = HelpTopic}),
      services_(services),
      product_(product),
      database_(database),
      statusLine_(Attach<WN_STATUS_LINE>()),
      menuBar_(Attach<kit::MenuBar>()) {
  AddMenus();
  Emplace<WN_TEXT_BOX>(TitleBoxArea, TitleBoxText(product), WN_TEXT_BOX::Border::Box);
  SetFileName(std::nullopt);
}

void WN_MAIN::AddMenus() {
  kit::Menu& file = menuBar_.Add("~File ");
  file.Add("~Load", EV_LOAD);
  file.Add("~Save", EV_SAVE);
  file.Add("~Save As..", EV_SAVE_AS);
  file.Add("~New", EV_NEW);

  kit::Menu& radio = menuBar_.Add("~Radio ");
  radio.Add("~Read", EV_READ);
  radio.Add("~Program", EV_PROGRAM);

  editMenu_ = &menuBar_.Add("~Edit ");
  for (const PageForm& page : product_.pages) {
    const kit::EventCode command{EV_PAGE_FIRST + static_cast<int>(pageItems_.size())};
    const auto enabled = [this, &page] { return database_.GetFields().IsPageEnabled(page.title); };
    pageItems_.push_back(
        &editMenu_->Add(std::make_unique<WN_LEVEL_ITEM>(std::string(page.title), command, page.level, enabled)));
  }

  kit::Menu& utility = menuBar_.Add("~Utility ");
  utility.Add(std::string(services_.layouts.printItem), EV_PRINT);
  utility.Add("~Dos", EV_SHELL);
  utility.Add("~Colours", EV_COLOURS);
  utility.Add("D~efaults", EV_DEFAULTS);

  menuBar_.Add("~Quit ", kit::ev::ExitRequest);
}

kit::Reply WN_MAIN::Event(const kit::Event& event) {
  switch (event.code) {
    case kit::ev::Current: BecomeCurrent(); break;
    case EV_FILE_NAME: SetFileName(event.text); break;
    case EV_SHOW_FIELD_ERROR: services_.messages.ShowFieldError(event.text); break;
    case EV_OPEN_EDIT_MENU: menuBar_.Open(*editMenu_); break;
    default: return RunCommand(event.code) ? kit::Reply::Handled : Window::Event(event);
  }
  return kit::Reply::Handled;
}

void WN_MAIN::BecomeCurrent() {
  if (std::exchange(reopenEdit_, false)) Post(EV_OPEN_EDIT_MENU);
  if (!std::exchange(shown_, true)) levelsApply_ = AskForPassword(services_);
  if (!levelsApply_) return;
  for (WN_LEVEL_ITEM* item : pageItems_) item->ApplyAccessLevel(services_.program.accessLevel);
}

void WN_MAIN::SetFileName(std::optional<std::string> path) {
  fileName_ = std::move(path);
  statusLine_.SetText(fileName_.value_or("Untitled"));
}

}  // namespace kpt
