// What every program of the family must do. A test of Contract runs once for each of them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contract/particulars.h"
#include "family/programs.h"
#include "fields/field_widget.h"
#include "support/program/program_driver.h"

namespace kpt::family {

void PrintTo(const Program& program, std::ostream* out);

}  // namespace kpt::family

namespace kpt::test {

using Snapshot = std::vector<std::pair<FI_BASE*, FI_BASE::Contents>>;

// A program as it is delivered, on a screen of 80 by 24 cells, with its demonstration radio on the cable.
class Workshop : public ProgramDriver {
 public:
  explicit Workshop(const family::Program& program);

  // Logs in with the best password that the program has.
  void LogInFully() { LogIn(particulars.logins.back().level); }
  // Reads each database of the radio in turn, and runs the action on it.
  void ForEachDatabase(const std::function<void()>& action);
  // The same, and runs the action with each page open. It is then closed, unless the action has done that.
  void ForEachPage(const std::function<void(const PageForm&)>& action);
  void MakeTheEdit();

  // Those of the page that is open, in the order of the Tab key.
  std::vector<FieldWidget*> Widgets();
  FieldWidget* FocusedWidget() { return dynamic_cast<FieldWidget*>(TopWindow().Focused()); }
  // Presses Tab until the focus is back where it was, and runs the action on each field on the way.
  void TabRound(const std::function<void(FieldWidget&)>& action);

  Snapshot TakeSnapshot();
  RI_LIST Pack();
  // As texts, so that a failure shows the lines that differ.
  std::string Packed();
  std::string RadioText() const { return sim::FormatContents(radio.GetContents()); }

  sim::Contents EditedRadio() const;
  // The demonstration radio without the items that the present data would give it.
  sim::Contents BlankRadio();

  const sim::Contents demo;
  const Particulars particulars;
};

class Contract : public testing::TestWithParam<family::Program>, public Workshop {
 protected:
  Contract() : Workshop(GetParam()) {}
};

}  // namespace kpt::test
