#include <algorithm>
#include <map>
#include <set>

#include "contract/contract.h"
#include "contract/page_layout.h"

namespace kpt::test {
namespace {

namespace keys = kit::keys;

bool IsInView(const kit::Object& object) {
  const kit::Rect area = object.ScreenArea();
  for (const kit::Container* around = object.Parent(); around; around = around->Parent()) {
    if (area.Intersection(around->Viewport().Moved(around->ScreenArea().Origin())) != area) return false;
  }
  return true;
}

// A text that is longer than its field scrolls in it.
void ExpectWhollyVisible(const Workshop& shop, const FieldWidget& widget) {
  const kit::Object& object = widget.GetObject();
  const std::string text = object.PrintedText();
  ASSERT_TRUE(IsInView(object)) << widget.GetItem().GetId().identifier << '\n' << shop.Screen();
  if (widget.GetItem().GetKind() == FieldKind::String && std::ssize(text) > object.Area().width) return;
  EXPECT_NE(shop.screen.Line(object.ScreenArea().top).find(text), std::string::npos) << text << '\n' << shop.Screen();
}

std::string Print(Workshop& shop) {
  const std::size_t jobs = shop.PrintJobs().size();
  shop.Press(kit::Alt(U'p'));
  EXPECT_EQ(shop.Message(), "");
  return shop.PrintJobs().at(jobs);
}

void ExpectEveryValueIn(const std::string& printout, Workshop& shop) {
  std::map<std::string, int> wanted;
  for (const FieldWidget* widget : shop.Widgets()) ++wanted[widget->GetObject().PrintedText()];
  for (auto [text, times] : wanted) {
    for (auto at = printout.find(text); times > 0 && at != std::string::npos; at = printout.find(text, at + 1)) --times;
    EXPECT_EQ(times, 0) << text << " is missing from\n" << printout;
  }
}

TEST_P(Contract, NothingOnAPageCoversAnythingElse) {
  for (const PageForm& page : GetProduct().pages) {
    EXPECT_EQ(FindLayoutFaults(GetProduct().database.schema, page), std::vector<std::string>()) << page.title;
  }
}

TEST_P(Contract, LookingThroughAPageChangesNoByte) {
  LogInFully();
  ForEachPage([this](const PageForm& page) {
    const std::string before = Packed();
    TabRound([](FieldWidget& /*widget*/) {});
    Print(*this);
    ClosePage(Validation::Run);
    ASSERT_EQ(Message(), "");
    EXPECT_NE(Title(), page.title);
    EXPECT_EQ(Packed(), before);
  });
}

TEST_P(Contract, EveryFieldCanBeReachedAndRead) {
  LogInFully();
  ForEachPage([this](const PageForm& /*page*/) {
    std::set<const FieldWidget*> reached;
    TabRound([&](FieldWidget& widget) {
      reached.insert(&widget);
      ExpectWhollyVisible(*this, widget);
    });
    for (const FieldWidget* widget : Widgets()) {
      if (reached.contains(widget)) continue;
      EXPECT_FALSE(widget->GetObject().CanFocus()) << widget->GetItem().GetId().identifier;
      Do([widget] { widget->GetObject().ScrollIntoView(); });
      ExpectWhollyVisible(*this, *widget);
    }
  });
}

TEST_P(Contract, APagePrintsWholeAndAlikeHoweverItIsShown) {
  LogInFully();
  std::vector<std::string> printouts;
  ForEachPage([&](const PageForm& page) {
    printouts.push_back(Print(*this));
    EXPECT_TRUE(printouts.back().starts_with(page.title));
    ExpectEveryValueIn(printouts.back(), *this);

    screen.Resize({40, 10});
    Press(Shift(keys::Tab));
    Do([this] { Widgets().back()->GetObject().ScrollIntoView(); });
    EXPECT_EQ(Print(*this), printouts.back());
    screen.Resize({80, 24});
  });

  Choose("Utility", "Print");
  EXPECT_EQ(Message(), "");
  const auto pages = std::ssize(GetProduct().pages);
  EXPECT_EQ(std::vector(PrintJobs().end() - pages, PrintJobs().end()),
            std::vector(printouts.end() - pages, printouts.end()));
}

// Presses the key until it is refused. Each press before must move the number of rows by one.
void PressUpToTheLimit(Workshop& shop, const FI_TABLE& table, kit::Key key, int step, std::string_view refusal) {
  while (true) {
    const int rows = table.GetRowCount();
    shop.Press(key);
    const std::string message = shop.TakeMessage();
    ASSERT_EQ(table.GetRowCount(), message.empty() ? rows + step : rows) << message << '\n' << shop.Screen();
    if (!message.empty()) {
      EXPECT_EQ(message, refusal);
      return;
    }
    ASSERT_EQ(shop.FocusedWidget()->GetItem().GetTable(), &table) << shop.Screen();
    ExpectWhollyVisible(shop, *shop.FocusedWidget());
  }
}

void FillAndEmpty(Workshop& shop, const FI_TABLE& table) {
  const std::vector<FieldWidget*> widgets = shop.Widgets();
  const auto last = std::find_if(widgets.rbegin(), widgets.rend(), [&table](const FieldWidget* widget) {
    return widget->GetItem().GetTable() == &table && widget->GetObject().CanFocus();
  });
  if (last == widgets.rend()) return;
  ASSERT_TRUE(shop.GoTo((*last)->GetItem().GetId(), (*last)->GetElement()));
  ASSERT_EQ(shop.Message(), "");

  ASSERT_NO_FATAL_FAILURE(PressUpToTheLimit(shop, table, keys::F(2), 1, "ERROR! Cannot insert row"));
  EXPECT_EQ(table.GetRowCount(), table.GetMaxRows());
  ExpectEveryValueIn(Print(shop), shop);
  shop.Pack();
  ASSERT_EQ(shop.Message(), "");

  ASSERT_NO_FATAL_FAILURE(PressUpToTheLimit(shop, table, keys::F(3), -1, "ERROR! Cannot delete this row"));
  EXPECT_EQ(table.GetRowCount(), table.GetContents().limits.min);
  shop.Pack();
  ASSERT_EQ(shop.Message(), "");
}

// Each table starts from the radio's data, as an emptied one may leave the next invalid.
TEST_P(Contract, EveryTableCanBeFilledAndEmptied) {
  LogInFully();
  ForEachDatabase([this] {
    for (const PageForm& page : GetProduct().pages) {
      for (const FormElement& element : page.elements) {
        if (!std::holds_alternative<TableLayout>(element.layout)) continue;
        SCOPED_TRACE(element.key.identifier);
        ASSERT_TRUE(OpenPage(page.title));
        ASSERT_NO_FATAL_FAILURE(FillAndEmpty(*this, Fields()[TableId{element.key}]));
        ClosePage();
        ASSERT_TRUE(ReadRadio()) << Screen();
      }
    }
  });
}

}  // namespace
}  // namespace kpt::test
