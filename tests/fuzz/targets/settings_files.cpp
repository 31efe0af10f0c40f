// Starts a program with a settings file and uses all that reads it. A password file follows behind a form feed.
#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "services/password_table.h"
#include "support/program/program_driver.h"

namespace kpt::fuzz {
namespace {

void TryPasswords(const test::ScratchDirectory& directory, std::string_view file) {
  const std::optional<PasswordTable> table = PasswordTable::Read(directory.Write("other.passwords", file));
  // A hash may ask for as many rounds as it likes, and take hours.
  if (!table || file.find("rounds=") != std::string_view::npos) return;
  Require(!table->LevelOf("NOT LISTED"), "a wrong password was accepted");
}

}  // namespace

void SettingsFiles(const Subject& subject, Input input) {
  const std::string_view files = input.Rest();
  const std::string_view settings = files.substr(0, files.find('\f'));
  test::ProgramDriver program(subject.product);
  program.host.confined = true;
  program.host.directory.Write("KPT.INI", settings);
  TryPasswords(program.host.directory, files.substr(std::min(settings.size() + 1, files.size())));

  program.LogIn();
  Services& services = program.GetServices();
  services.events.Add(std::make_unique<MessageWatch>(services.windows));
  const kit::WindowId main = program.TopWindow().Id();
  for (const kit::EventCode command : {EV_LOAD, EV_READ, EV_DEFAULTS, EV_COLOURS}) {
    program.Do([&] { services.events.Post(command); });
    program.Do([&] { services.events.Post(EV_OK); });
    while (program.TopWindow().Id() != main) program.Press(kit::keys::Escape);
  }

  services.settings.WriteString("FILEEXT", ".new");
  Require(services.settings.ReadString("FILEEXT") == ".new", "a setting was lost");
}

}  // namespace kpt::fuzz
