#pragma once

#include "kit/window.h"
#include "services/password_table.h"
#include "services/services.h"

namespace kpt {

// Sets the program's access level. The ways out are a password, an empty entry for level 0, and ending the program.
class WN_PASSWORD final : public kit::Window {
 public:
  WN_PASSWORD(Services& services, PasswordTable passwords);

 private:
  void CheckPassword(const std::string& text);

  Services& services_;
  PasswordTable passwords_;
};

// Opens the dialog with the passwords of the file beside the program, or reports that these cannot be read, which
// leaves the level at 0. False for a program that has no passwords, and so no levels to apply to its menu.
bool AskForPassword(Services& services);

}  // namespace kpt
