/*
 * Moves the focus through a page of named fields by key, click and call, and checks who is told of
 * it and in which order. The page is filled before it is shown and the log emptied after, so a
 * test starts with a focused field and an empty log. Handlers that refuse, move the focus, open
 * windows or remove fields are set on single objects, and the log shows what comes of it.
 */
#include "kit/button.h"
#include "kit/label.h"
#include "kit_test.h"

namespace kpt::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// a  b
// ┌──────┐
// │ c  d │
// │ e  f │
// └──────┘
// g  h      (g is not selectable)
class FocusTest : public KitTest {
 protected:
  FocusTest() {
    g.SetSelectable(false);
    // The pointer is given away, but page still refers to the same window, which does not move.
    windows.Add(std::move(unshown));
    log.clear();
  }

  std::string Walk(Key key, int steps) {
    std::string visited;
    for (int i = 0; i < steps; ++i) {
      Press({key});
      visited += Focus();
    }
    return visited;
  }

  static void On(Object& object, EventCode code, const std::function<Reply()>& action) {
    // Copies the code and the action, because the handler is called after On has returned.
    object.SetHandler([=](EventCode heard) { return heard == code ? action() : Reply::Ignored; });
  }

  std::unique_ptr<Window> unshown = std::make_unique<Window>(Rect{0, 0, 40, 10});
  Window& page = *unshown;
  TextField& a = AddField(page, "a", 1, 0);
  TextField& b = AddField(page, "b", 11, 0);
  // The frame shifts the table's fields by one cell, so c and e at 0 stand below a at 1, and d and
  // f at 10 below b at 11.
  Container& table = page.Emplace<Container>(Rect{0, 1, 20, 4});
  TextField& c = AddField(table, "c", 0, 0);
  TextField& d = AddField(table, "d", 10, 0);
  TextField& e = AddField(table, "e", 0, 1);
  TextField& f = AddField(table, "f", 10, 1);
  TextField& g = AddField(page, "g", 1, 5);
  TextField& h = AddField(page, "h", 11, 5);
};

TEST_F(FocusTest, TabGoesInOrderAndTheArrowsByColumn) {
  EXPECT_EQ(Walk(keys::Tab, 7), "bcdefha");
  EXPECT_EQ(Walk(Shift(keys::Tab), 7), "hfedcba");
  // Below e, g is passed over for h, and from there the walk goes on at the top of the page with
  // b.
  EXPECT_EQ(Walk(keys::Down, 5), "cehbd");
  EXPECT_EQ(Walk(keys::Up, 4), "bhfd");
  EXPECT_TRUE(page.FocusAfter(table));
  EXPECT_EQ(Focus(), "h");
}

TEST_F(FocusTest, ARefusedLeaveStopsTheUserButNotTheProgram) {
  On(a, ev::Leave, [] { return Reply::Refused; });
  Press({keys::Tab, keys::Down});
  ClickOn("h");
  EXPECT_THAT(TakeLog(), ElementsAre("a leave", "a leave", "a leave"));
  // The handler is asked here too, but its refusal has no effect.
  EXPECT_TRUE(h.Focus());
  EXPECT_THAT(TakeLog(), ElementsAre("a leave", "h current"));
}

TEST_F(FocusTest, TheNextFieldIsChosenAfterTheLeaveHandlerHasRun) {
  On(a, ev::Leave, [&] {
    b.SetSelectable(false);
    return Reply::Handled;
  });
  EXPECT_EQ(Walk(keys::Tab, 1), "c");
  // The handler moves the focus itself; c is not told to leave twice, and Tab does not move on
  // from h.
  On(c, ev::Leave, [&] { return HandledIf(h.Focus()); });
  log.clear();
  Press({keys::Tab});
  EXPECT_THAT(TakeLog(), ElementsAre("c leave", "h current"));
}

TEST_F(FocusTest, AHandlerThatShowsAMessageIsNotEnteredAgain) {
  const auto report = [this](EventCode code) {
    if (code == ev::Select || code == ev::Leave) RunMessageBox();
    return Reply::Handled;
  };
  a.SetHandler(report);
  Press({keys::Enter});
  Press({keys::Tab});
  EXPECT_THAT(TakeLog(), ElementsAre("a select", "a leave", "b current"));

  b.SetHandler(report);
  Window& cover = Open();
  // A message box opens while b is being left, and still b hears of it once and the cover ends up
  // active.
  EXPECT_THAT(TakeLog(), ElementsAre("b leave"));
  EXPECT_TRUE(cover.Active());
  windows.Close(cover);
  EXPECT_THAT(TakeLog(), ElementsAre("b current"));
}

TEST_F(FocusTest, AWindowOpenedByAHandlerTakesTheFocusOnceItReturns) {
  On(a, ev::Select, [&] {
    Open();
    return Reply::Handled;
  });
  Press({keys::Enter});
  EXPECT_THAT(TakeLog(), ElementsAre("a select", "a leave"));
  // The page is covered, so the change is told only once the window above has closed.
  EXPECT_TRUE(e.Focus());
  EXPECT_THAT(TakeLog(), IsEmpty());
  events.Post(ev::Close);
  EXPECT_THAT(TakeLog(), ElementsAre("e current"));
}

TEST_F(FocusTest, AFieldMayRemoveOrDisableItself) {
  On(a, ev::Select, [&] {
    page.Remove(a);
    return Reply::Handled;
  });
  On(b, ev::Select, [&] {
    b.SetSelectable(false);
    return Reply::Handled;
  });
  Press({keys::Enter, keys::Enter});
  EXPECT_THAT(TakeLog(), ElementsAre("a select", "a removed", "b current", "b select", "b leave", "c current"));

  // Only b and g are left, and neither can be selected, so the keys find no target.
  page.Remove(table);
  page.Remove(h);
  Press({keys::Tab, keys::Down});
  EXPECT_EQ(page.Focused(), nullptr);
}

TEST_F(FocusTest, AnInsertedFieldTakesItsPlaceInTheOrder) {
  // The new field goes before e in the order, although it stands on the line below.
  table.Add(std::make_unique<Noting<TextField>>(log, "x", 0, 2, 6, 6, "x"), &e);
  EXPECT_THAT(TakeLog(), ElementsAre("x show"));
  EXPECT_EQ(Walk(keys::Tab, 5), "bcdxe");
}

TEST_F(FocusTest, ADialogStartsWhereTheUserWillTypeAndAPageAtItsTop) {
  for (const bool fullScreen : {false, true}) {
    auto window = std::make_unique<Window>(Rect{0, 0, 30, 8}, WindowStyle{.fullScreen = fullScreen});
    window->Emplace<Label>(0, 0, 5, "label");
    window->Emplace<Button>(0, 1, 8, "&OK");
    AddField(*window, "name", 0, 2);
    windows.Add(std::move(window));
    EXPECT_EQ(Focus(), fullScreen ? "OK" : "name");
  }
}

TEST_F(FocusTest, AWindowThatIsNeverShownTellsNobodyOfItsFocus) {
  Window hidden({0, 0, 30, 8});
  TextField& field = AddField(hidden, "x", 0, 0);
  EXPECT_TRUE(field.Focus());
  EXPECT_EQ(hidden.Focused(), &field);
  hidden.Remove(field);
  EXPECT_THAT(TakeLog(), ElementsAre("x removed"));
}

}  // namespace
}  // namespace kpt::kit
