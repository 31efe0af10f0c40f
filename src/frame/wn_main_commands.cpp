// What the entries of the main window's menus do.
#include "database/ri_file.h"
#include "fields/wn_data_page.h"
#include "frame/all_pages.h"
#include "frame/wn_colour_manager.h"
#include "frame/wn_defaults.h"
#include "frame/wn_file.h"
#include "frame/wn_main.h"
#include "link/wn_radio.h"
#include "platform/text.h"
#include "services/wn_yes_no.h"

namespace kpt {
namespace {

constexpr std::uint32_t HeapForShell = 60000;

}  // namespace

bool WN_MAIN::RunCommand(kit::EventCode command) {
  switch (command) {
    case EV_LOAD: Load(); break;
    case EV_NEW: New(); break;

    case EV_SAVE: fileName_ ? AskForValidation(EV_SAVE_VALIDATED, EV_SAVE_UNVALIDATED) : Post(EV_SAVE_AS); break;
    case EV_SAVE_VALIDATED: ValidateThen(EV_SAVE_UNVALIDATED); break;
    case EV_SAVE_UNVALIDATED: Save(); break;

    case EV_SAVE_AS: AskForValidation(EV_SAVE_AS_VALIDATED, EV_SAVE_AS_UNVALIDATED); break;
    case EV_SAVE_AS_VALIDATED: ValidateThen(EV_SAVE_AS_UNVALIDATED); break;
    case EV_SAVE_AS_UNVALIDATED: OpenFileWindow(EV_SAVE_AS); break;

    case EV_READ: OpenRadioWindow(Operation::Read); break;
    case EV_PROGRAM: AskForValidation(EV_PROGRAM_VALIDATED, EV_PROGRAM_UNVALIDATED); break;
    case EV_PROGRAM_VALIDATED: ValidateThen(EV_PROGRAM_UNVALIDATED); break;
    case EV_PROGRAM_UNVALIDATED: OpenRadioWindow(Operation::Program); break;

    case EV_PRINT: PrintAllPages(services_, product_, database_.GetFields()); break;
    case EV_SHELL: RunShell(); break;
    case EV_COLOURS: services_.windows.Add(std::make_unique<WN_COLOUR_MANAGER>(services_)); break;
    case EV_DEFAULTS: services_.windows.Add(std::make_unique<WN_DEFAULTS>(services_)); break;
    default: return OpenPage(command - EV_PAGE_FIRST);
  }
  return true;
}

bool WN_MAIN::MayDiscardData() {
  return !services_.program.dataChanged ||
         services_.messages.Confirm("WARNING!  Current Data may have changed and will be lost if you continue.");
}

void WN_MAIN::Load() {
  if (MayDiscardData()) OpenFileWindow(EV_LOAD);
}

void WN_MAIN::New() {
  if (!MayDiscardData()) return;
  SetFileName(std::nullopt);
  database_.GetFields().SetAllDefaults();
  services_.program.dataChanged = false;
}

void WN_MAIN::Save() {
  const std::string path = fileName_.value_or("");
  if (RI_FILE(database_, product_.link.bufferSize).Save(services_.host, path) != RI_FILE::SaveResult::Saved) {
    return services_.messages.Report(
        Format("The Program  failed to map & save the items in %s. It may be a read-only file.", path.c_str()));
  }
  services_.messages.Beep();
  statusLine_.SetText(Format("Radio data written to %s.", path.c_str()));
}

void WN_MAIN::OpenFileWindow(kit::EventCode operation) {
  services_.windows.Add(std::make_unique<WN_FILE>(services_, RI_FILE(database_, product_.link.bufferSize), operation));
}

void WN_MAIN::OpenRadioWindow(Operation operation) {
  statusLine_.SetText("");
  services_.windows.Add(std::make_unique<WN_RADIO>(services_, database_, operation));
}

bool WN_MAIN::OpenPage(int index) {
  if (index < 0 || index >= std::ssize(product_.pages)) return false;
  auto page = std::make_unique<WN_DATA_PAGE>(services_, database_.GetFields(), product_.pages[index]);
  reopenEdit_ = true;
  services_.windows.Add(std::move(page));
  return true;
}

void WN_MAIN::AskForValidation(kit::EventCode yes, kit::EventCode no) {
  services_.windows.Add(std::make_unique<WN_YES_NO>(services_, "Validation", "Run Final Validation?", yes, no));
}

void WN_MAIN::ValidateThen(kit::EventCode next) {
  statusLine_.SetText("Final Validation Initiated");
  services_.windows.Paint();
  const Verdict verdict = RunFinalValidation(services_, product_, database_.GetFields());
  if (next == EV_SAVE_UNVALIDATED) {
    statusLine_.SetText("Final Validation Ended");
    services_.windows.Paint();
  }
  if (verdict == Verdict::Refuse) return statusLine_.SetText("Final Validation Error - Mapping aborted");
  statusLine_.SetText("Final Validation Finished - Mapping now");
  Post(next);
}

void WN_MAIN::RunShell() {
  if (services_.host.FreeHeap() <= HeapForShell) {
    return services_.messages.Report("ERROR! Not enough heap for DOS shell");
  }
  kit::Display& display = services_.windows.Screen();
  display.Suspend();
  const std::error_code error = services_.host.RunShell();
  display.Resume();
  Post(kit::ev::Redisplay);
  if (error) services_.messages.Report(Format("ERROR! THE DOS COMMAND FAILED, ERROR %s", error.message().c_str()));
}

}  // namespace kpt
