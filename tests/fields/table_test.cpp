/*
 * Drives a table and a list of fields on the sample page with keystrokes, then compares the focus,
 * the screen, the queued messages and the database behind them. Each test alters the shared
 * database, schema or form first and opens the page afterwards, so the page is built from the
 * altered state. Reading the messages also clears them, so each expectation covers only what came
 * up since the last reading.
 */
#include "fields/sample_page.h"

namespace kpt::sample {
namespace {

using testing::ElementsAre;
using Tables = PageTest;

TEST_F(Tables, RowsAreInsertedBelowTheFocusUpToTheLimit) {
  Open();
  TabTo("channels_frequency");
  Type("460");
  // The first F2 also enters the typed 460 into row 0, while the new rows start from the default:
  // row 3 shows 450.00000. The focus follows each insertion, so three presses build rows 1, 2 and
  // 3.
  Press({keys::F(2), keys::F(2), keys::F(2)});
  EXPECT_EQ(Db()[channels_frequency].GetValue(0), 460'000'000);
  EXPECT_EQ(Focus(), "channels_number 3");
  EXPECT_TRUE(Shows("104  / 450.00000"));

  // Two steps up lead from row 3 to row 1, number 102. The new row lands directly below it and
  // gets 105, because 103 and 104 are taken.
  Press({keys::Up, keys::Up, keys::F(2)});
  EXPECT_THAT(Numbers(), ElementsAre(101, 102, 105, 103, 104));
  EXPECT_EQ(FocusText(), "105");
  // A row has three fields, so three tabs lead to the number of the row below.
  Press({keys::Tab, keys::Tab, keys::Tab});
  EXPECT_EQ(FocusText(), "103");
  EXPECT_EQ(TakeMessages(), "");

  // The table holds its limit of five rows, so the first F2 is refused. Ctrl+Tab then leaves the
  // table for a field without rows, where both row keys are refused.
  Press({keys::F(2), Ctrl(keys::Tab), keys::F(2), keys::F(3)});
  EXPECT_EQ(Focus(), "tones");
  EXPECT_EQ(TakeMessages(), "ERROR! Cannot insert row\nERROR! Cannot insert row\nERROR! Cannot delete this row");
}

TEST_F(Tables, DeletingMovesTheFocusOnAndEndsInAPlaceholder) {
  Db()[channels].SetRowCount(3);
  Db()[channels_number].SetValue(103, 2);
  Open();
  TabTo("channels_frequency 1");
  // This text is never entered. It goes with its row, and the empty message list further down
  // shows that deleting did not complain about it.
  Type("999");
  Press({keys::F(3)});
  EXPECT_THAT(Numbers(), ElementsAre(101, 103));
  EXPECT_EQ(FocusText(), "103");
  Press({keys::F(3)});
  EXPECT_EQ(FocusText(), "101");

  // Deleting the only row leaves a placeholder of exclamation marks. Typing, Tab and Enter change
  // nothing there and raise no message, a further deletion is refused, and F2 brings back a row
  // with default values.
  Press({keys::F(3)});
  Type("5");
  Press({keys::Tab, keys::Tab, keys::Enter, keys::Down, keys::Enter});
  EXPECT_TRUE(Shows("!    / !           !"));
  EXPECT_EQ(TakeMessages(), "");
  Press({keys::F(3)});
  EXPECT_EQ(TakeMessages(), "ERROR! Cannot delete this row");

  Press({keys::F(2)});
  EXPECT_TRUE(Shows("101  / 450.00000   Disabled"));
}

TEST_F(Tables, ANewRowIsEnabledByThePageAndEnteredWithoutComplaint) {
  form.enabling = [](FI_LIST& db) {
    // Only row 0 keeps its number and frequency enabled, so the first field that can take the
    // focus in the inserted row 1 is channels_scan. Its check refuses row 1, but speaks only when
    // Tab leaves the field, not on arrival.
    for (const int row : db[channels].Rows()) SetEnabled(db, {channels_number, channels_frequency}, row == 0, row);
  };
  schema[channels_scan].check = [](FI_LIST& db) {
    return db[channels].GetCurrentRow() == 1 ? db.Refuse("Choose") : Verdict::Accept;
  };
  Open();
  TabTo("channels_number");
  Press({keys::F(2)});
  EXPECT_EQ(Focus(), "channels_scan 1");
  EXPECT_EQ(TakeMessages(), "");
  Press({keys::Tab});
  EXPECT_EQ(TakeMessages(), "Choose");
}

TEST_F(Tables, ShortOfMemoryAnInsertionClosesThePage) {
  Open();
  TabTo("channels_number");
  host.freeHeap = 3999;
  Press({keys::F(2)});
  EXPECT_THAT(TakeMessages(), testing::EndsWith("failure.\nERROR! Heap Allocation Error - Closing Window"));
  EXPECT_EQ(windows.Top(), nullptr);
  // The failed insertion leaves the database with the one row it had.
  EXPECT_THAT(Numbers(), ElementsAre(101));
}

TEST_F(Tables, AltAndAnArrowScrollWithoutMovingTheFocus) {
  Db()[channels].SetRowCount(3);
  Open();
  TabTo("channels_number");
  Press({Alt(keys::Down)});
  EXPECT_FALSE(Shows("101"));
  EXPECT_EQ(Focus(), "channels_number");
}

TEST_F(Tables, FieldsAreInsertedAndDeletedWithinARow) {
  const kit::Key insert = Ctrl(keys::F(2));
  const kit::Key remove = Ctrl(keys::F(3));
  Open();
  TabTo("tones");
  // After "1" the list is 1, 7 with the focus moved back to the 1. The "3" overwrites it, and the
  // second insertion gives 3, 7, 7. That is the limit, so the next insertion is refused.
  for (const char* tone : {"1", "3"}) {
    Type(tone);
    Press({insert, Shift(keys::Tab)});
  }
  Press({insert});
  EXPECT_TRUE(Shows("Tones     3  7  7"));
  EXPECT_EQ(TakeMessages(), "ERROR! Cannot insert this object");

  // Deleting the 3 leaves 7, 7, and deleting the second of these leaves one 7 with the focus on
  // it.
  Press({remove, keys::Tab, remove});
  EXPECT_EQ(Focus(), "tones");
  EXPECT_TRUE(Shows("Tones     7       "));
  // The first deletion turns the last field into a placeholder and only the second is refused,
  // hence a single message. Inserting on the placeholder restores the default 7.
  Press({remove, remove});
  EXPECT_EQ(FocusText(), "!");
  EXPECT_EQ(TakeMessages(), "ERROR! Cannot delete this object");
  Press({insert});
  EXPECT_EQ(FocusText(), "7");
}

}  // namespace
}  // namespace kpt::sample
