/*
 * Asks for a password and puts the level it gives into the shared program state. AskForPassword
 * reads the table first and opens the dialog only when there are entries, handing the table over
 * to the window. From then on the field's handler passes each selected entry to CheckPassword,
 * which closes the dialog, leaves it open for another try or ends the program.
 */
#include "services/wn_password.h"

#include "kit/text_field.h"
#include "platform/text.h"
#include "services/wn_text.h"

namespace kpt {

WN_PASSWORD::WN_PASSWORD(Services& services, PasswordTable passwords)
    : Window(services.layouts.password.window), services_(services), passwords_(std::move(passwords)) {
  const PasswordLayout& layout = services.layouts.password;
  Emplace<WN_LABEL>(layout.prompt, "Enter Password");
  auto& field = Emplace<kit::PasswordField>(layout.field.left, layout.field.top, layout.field.width,
                                            PasswordTable::LongestPassword);
  field.SetHandler([this, &field](kit::EventCode code) {
    if (code == kit::ev::Select) CheckPassword(field.Text());
    return kit::Reply::Handled;
  });
}

void WN_PASSWORD::CheckPassword(const std::string& text) {
  // The condition tests whether there is a level, not whether it is above 0. An empty entry thus
  // succeeds with level 0, and so does a password of that level.
  if (const std::optional<int> level = text.empty() ? 0 : passwords_.LevelOf(text)) {
    services_.program.accessLevel = *level;
    PostClose();
  } else if (!services_.messages.Confirm("ERROR! The password is invalid - try again")) {
    services_.events.Post(kit::ev::Exit);
  }
}

bool AskForPassword(Services& services) {
  const std::string path = services.host.ProgramFile(".passwords");
  std::optional<PasswordTable> passwords = PasswordTable::Read(path);
  if (!passwords) {
    services.messages.Report(Format("ERROR! The password file is missing or damaged, File:%s", path.c_str()));
    // Still true, so that the caller applies the levels to its menu, with the program at level 0.
    return true;
  }
  if (passwords->IsEmpty()) return false;
  services.windows.Add(std::make_unique<WN_PASSWORD>(services, std::move(*passwords)));
  return true;
}

}  // namespace kpt
