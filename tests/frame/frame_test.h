/*
 * Common ground for the tests of the program's frame: a product small enough to reason about, and
 * a fixture that runs the program with it. The fixture passes the product to the driver, which
 * supplies the host, the screen and the keystrokes.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/program/program_driver.h"
#include "support/small_database.h"

namespace kpt::test {

namespace keys = kit::keys;

inline PageForm PageOf(std::string_view title, int level, FieldId field) {
  return {.title = title,
          .level = level,
          .elements = {Row(field, {.line = 1, .label = {"Value", 2}, .column = 20, .width = 10})}};
}

inline Product SmallProduct() {
  return {.versionLine = "Version 1",
          .purposeLine = "For small radios",
          .database = small::Definition(),
          .pages = {PageOf("Squelch", 0, small::squelch), PageOf("Serial", 2, small::serialNumber),
                    PageOf("Database", 4, small::chosenDatabase)},
          .finalValidation = {"Database", "Squelch"}};
}

class FrameTest : public testing::Test, protected ProgramDriver {
 protected:
  FrameTest() : ProgramDriver(SmallProduct()) {}

  int Squelch() { return Fields()[small::squelch].GetValue(); }
  // Goes through the page as a user would, so the program also notices that the data has changed,
  // which setting the field directly might not show.
  void EditSquelch(int value) {
    OpenPage("Squelch");
    Enter(small::squelch, std::to_string(value));
    ClosePage();
    Press(keys::Escape);
  }

  // The main window's, without its border and the blanks around it.
  std::string Status() const {
    constexpr int StatusLine = 15;
    std::string line = screen.Line(StatusLine);
    // On a line with nothing but blanks and border the search finds nothing and the whole line is
    // erased. The second search then also fails, and its result plus one wraps to 0, so the
    // outcome is an empty string.
    line.erase(0, line.find_first_not_of(" ║│"));
    return line.erase(line.find_last_not_of(" ║│") + 1);
  }
};

}  // namespace kpt::test
