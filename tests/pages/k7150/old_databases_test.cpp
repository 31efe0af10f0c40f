/*
 * Checks what a database read from an older radio gives for settings that its version does not
 * hold. Items are unpacked under an explicit version, which decides whether their bytes count or
 * are ignored. A setting whose bytes are ignored must get a usable value, not 0 and not what the
 * bytes say.
 */
#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using OldDatabases = K7150Test;

TEST_F(OldDatabases, SettingIsSuppliedUntilTheVersionThatHoldsIt) {
  const struct {
    FieldId field;
    int item;
    // Chosen to read as something other than the supplied text, so a value taken from the wrong
    // source fails.
    const char* bytes;
    // The version just before the one in first. Testing both sides of the step catches a boundary
    // that is off by a single minor version.
    Version last;
    const char* supplied;
    Version first;
    const char* read;
  } cases[] = {
      {networkOneEnabled, 145, "02", {2, 99}, "Enabled", {3, 0}, "Disabled"},
      {networkTwoEnabled, 145, "02", {2, 99}, "Disabled", {3, 0}, "Enabled"},
      {shortDataMessage, 155, "00", {3, 19}, "Enabled", {3, 20}, "Disabled"},
      {tGI, 68, "07", {3, 19}, "5", {3, 20}, "7"},
      {dci, 152, "0F", {3, 19}, "500", {3, 20}, "1500"},
      {npdLeadInTone, 156, "08", {3, 19}, "0", {3, 20}, "100"},
      {sYND, 157, "12 34", {3, 19}, "EB23", {3, 20}, "1234"},
      {UIMType, 150, "02 00", {3, 19}, "Dual Port", {3, 20}, "Single Port"},
      {lm2, 45, "14", {3, 99}, "10", {4, 0}, "20"},
      {resetAfterError, 106, "FB", {3, 99}, "Disabled", {4, 0}, "Enabled"},
      {npdLeadOutTone, 158, "08", {4, 0}, "0", {4, 1}, "100"},
      {dtmfDialingTimeoutDuration, 163, "0F", {4, 4}, "500", {4, 5}, "1500"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.field.identifier);
    Unpack({{each.item, each.bytes}}, each.last);
    EXPECT_EQ(db[each.field].GetText(), each.supplied);
    Unpack({{each.item, each.bytes}}, each.first);
    EXPECT_EQ(db[each.field].GetText(), each.read);
  }
}

TEST_F(OldDatabases, NoMissingNumberIsLeftAtNoughtEvenWithoutAPowerUpMessage) {
  // An empty string leaves the item without data. Numbers start an unpacking at 0, so the values
  // expected below have to be supplied for version 2.0.
  Unpack({{131, ""}, {143, ""}, {63, ""}, {58, ""}}, {2, 0});
  const std::pair<NumberId, int> expected[] = {{voteNowAdviceMargin, 2}, {th, 10},   {ns, 2},   {tGG, 10},
                                               {numOfVDPRetries, 5},     {await, 1}, {bwait, 5}};
  for (const auto& [field, value] : expected) EXPECT_EQ(db[field].GetValue(), value) << field.identifier;
}

TEST_F(OldDatabases, MajorOneHasNoLabels) {
  Unpack({{10, "9F"}, {133, "41 0F"}, {134, "42 0F"}}, {1, 5});
  EXPECT_EQ(db[presetNum].GetRowCount(), 1);
  EXPECT_EQ(db[presetNum_label].GetValue(0), "");
  EXPECT_EQ(db[statLabels].GetRowCount(), 0);
  EXPECT_EQ(Packed(133, {1, 99}), "");
  EXPECT_EQ(Packed(134, {1, 99}), "");
  // An empty label is just its end byte 0F, so these are 100 empty preset labels and, in the next
  // item, 30 empty status labels.
  EXPECT_EQ(Packed(133, {2, 0}), "0F" + Repeat("0F", 99));
  EXPECT_EQ(Packed(134, {2, 0}), "0F" + Repeat("0F", 29));
  // Before major 1 the preset labels are held, the status labels not yet.
  EXPECT_EQ(Packed(133, {0, 99}), "0F" + Repeat("0F", 99));
  EXPECT_EQ(Packed(134, {0, 99}), "");

  Unpack({{10, "9F"}, {133, "41 0F"}, {134, "42 0F"}}, {0, 99});
  EXPECT_EQ(db[presetNum_label].GetValue(0), "A");
  EXPECT_EQ(db[statLabels].GetRowCount(), 1);
  EXPECT_EQ(db[statLabels_msg].GetValue(0), "B");
}

}  // namespace
}  // namespace kpt::k7150
