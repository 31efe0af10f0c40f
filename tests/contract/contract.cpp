/*
 * Drives a program of the family inside the test process, against a simulated radio that starts
 * with the demonstration contents. The loops over databases and pages build on each other: a
 * database is read first, then each page is opened on its data. The expected radio contents are
 * derived from the untouched demonstration copy, never from the radio under test.
 */
#include "contract/contract.h"

#include <algorithm>

namespace kpt::family {

// GoogleTest finds this by the namespace of Program and prints the name in its messages instead of
// raw bytes.
void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

}  // namespace kpt::family

namespace kpt::test {

INSTANTIATE_TEST_SUITE_P(Family, Contract, testing::ValuesIn(family::Programs().begin(), family::Programs().end()));

Workshop::Workshop(const family::Program& program)
    : ProgramDriver(program.makeProduct()), demo(program.DemoRadio()), particulars(ParticularsOf(program.name)) {
  screen.Resize({80, 24});
  radio = sim::Radio(demo);
  // The help text and the passwords lie beside the executable under its name, and are copied to
  // where the program in the test looks for them.
  for (const std::string extension : {".txt", ".passwords"}) {
    host.directory.Write("program" + extension, platform::ReadFile(program.Executable() + extension).bytes);
  }
}

void Workshop::ForEachDatabase(const std::function<void()>& action) {
  for (const int database : Indexes(1, static_cast<int>(demo.databases.size()) + 1)) {
    SCOPED_TRACE("database " + std::to_string(database));
    if (database > 1) {
      ASSERT_TRUE(OpenPage("Specifications"));
      Enter({"databaseToProgram"}, std::to_string(database));
      ClosePage();
    }
    ASSERT_TRUE(ReadRadio()) << Screen();
    // A fatal failure only leaves the function it occurs in, so this check is what stops the loop
    // after the action has failed.
    ASSERT_NO_FATAL_FAILURE(action());
  }
}

void Workshop::ForEachPage(const std::function<void(const PageForm&)>& action) {
  ForEachDatabase([&] {
    for (const PageForm& page : GetProduct().pages) {
      SCOPED_TRACE(page.title);
      ASSERT_TRUE(OpenPage(page.title));
      ASSERT_EQ(Message(), "");
      ASSERT_NO_FATAL_FAILURE(action(page));
      if (Title() == page.title) ClosePage();
    }
  });
}

void Workshop::MakeTheEdit() {
  const Edit& edit = particulars.edit;
  ASSERT_TRUE(OpenPage(edit.page));
  Enter(edit.field, edit.text);
  ClosePage(Validation::Run);
  ASSERT_EQ(Message(), "");
}

std::vector<FieldWidget*> Workshop::Widgets() {
  std::vector<FieldWidget*> widgets;
  for (kit::Object* object : TopWindow().Descendants()) {
    if (auto* widget = dynamic_cast<FieldWidget*>(object)) widgets.push_back(widget);
  }
  return widgets;
}

void Workshop::TabRound(const std::function<void(FieldWidget&)>& action) {
  std::vector<const FieldWidget*> visited;
  // Ends when the focus returns to a field already visited, or rests on something that is not a
  // field.
  for (FieldWidget* widget = FocusedWidget(); widget && std::ranges::count(visited, widget) == 0;
       widget = FocusedWidget()) {
    SCOPED_TRACE(widget->GetItem().GetId().identifier);
    visited.push_back(widget);
    ASSERT_NO_FATAL_FAILURE(action(*widget));
    Press(kit::keys::Tab);
    ASSERT_EQ(Message(), "");
  }
}

RI_LIST Workshop::Pack() {
  RI_LIST image;
  Do([&] { image = GetDatabase().GetMap().PackAll(GetProduct().database.newest); });
  return image;
}

Snapshot Workshop::TakeSnapshot() {
  Snapshot snapshot;
  for (const auto& field : Fields().GetItems()) snapshot.emplace_back(field.get(), field->GetContents());
  return snapshot;
}

std::string Workshop::Packed() {
  std::string text;
  for (const RI_ITEM& item : Pack())
    text += std::to_string(item.GetNumber()) + ": " + HexDigits(item.GetBuffer()) + '\n';
  return text;
}

sim::Contents Workshop::EditedRadio() const {
  sim::Contents contents = demo;
  // The edit shows in the first database alone, as one changed byte. An item or index that does
  // not exist throws.
  contents.databases.front().at(particulars.edit.item).at(particulars.edit.index) = particulars.edit.byte;
  return contents;
}

sim::Contents Workshop::BlankRadio() {
  sim::Contents contents = demo;
  for (const RI_ITEM& item : Pack()) {
    // Items that pack to nothing stay in the radio's contents.
    if (item.GetSize() > 0) contents.databases.front().erase(item.GetNumber());
  }
  return contents;
}

}  // namespace kpt::test
