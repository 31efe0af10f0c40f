/*
 * Converts each timeout between its hours, minutes and seconds fields and one count of seconds in
 * a record, and keeps the fields' bounds and enabled state in line with the switches. The work is
 * done in Timeout, to which IgnitionOn and IgnitionOff give the fields and the place in the item.
 * Where one switch serves both timeouts, item 116 must be unpacked before item 120, because
 * unpacking the switch looks at the times already in the fields.
 */
#include "pages/k7150/rules/economiser.h"

#include "database/flag_byte.h"
#include "fields/common_rules.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/rule_traits.h"

namespace kpt::k7150 {
namespace {

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;
constexpr int ShortestSeconds = 10;
// 18 hours are 64800 seconds, which two bytes can hold. 19 hours would be 68400, past their limit
// of 65535.
constexpr int LongestHours = 18;

constexpr int EconomiserOn = 0x02;

constexpr Flag Item161Flags[] = {
    {econTimeoutWithIgnOffEnabled, 2}, {ecrCallClear, 5}, {singlePressPTTCall, 6}, {muteRxAudioSOSCalls, 7}};

struct Timeout {
  ChoiceId enabled;
  NumberId hours;
  NumberId minutes;
  NumberId seconds;
  int offset;  // In item 116.

  int InSeconds(FI_LIST& db) const {
    return db[hours].GetValue() * SecondsPerHour + db[minutes].GetValue() * SecondsPerMinute + db[seconds].GetValue();
  }

  // The inverse of InSeconds: 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds.
  void SetSeconds(FI_LIST& db, int time) const {
    db[hours].SetValue(time / SecondsPerHour);
    db[minutes].SetValue(time % SecondsPerHour / SecondsPerMinute);
    db[seconds].SetValue(time % SecondsPerMinute);
  }

  // At 18 hours nothing may be added, so the bound drops from 59 to 0.
  int MinutesAndSecondsMax(FI_LIST& db) const { return db[hours].GetValue() == LongestHours ? 0 : 59; }

  // The shortest timeout is 10 seconds, but with an hour or a minute set the seconds may be 0.
  int SecondsMin(FI_LIST& db) const {
    return db[hours].GetValue() == 0 && db[minutes].GetValue() == 0 ? ShortestSeconds : 0;
  }

  void Reset(FI_LIST& db) const {
    if (TraitsOf(db).disabledTimeoutIsShortest) return SetSeconds(db, ShortestSeconds);
    SetDefaults(db, {hours, minutes, seconds});
  }

  Verdict FollowSwitch(FI_LIST& db) const {
    // Switching on leaves the times as they are; switching off puts them back to the radio type's
    // idle value.
    if (!db[enabled].IsOn()) Reset(db);
    EnableEconomiserPage(db);
    return Verdict::Accept;
  }

  void Pack(const Conversion& c) const {
    // Both timeouts share the item, so the number is ORed in at its own offset, and the cursor
    // goes to the item's end whichever of them is packed.
    c.item.OrNumberAt(offset, 2, InSeconds(c.db));
    c.item.cursor = c.valueSize;
  }

  void Unpack(const Conversion& c) const { SetSeconds(c.db, static_cast<int>(c.item.GetNumberAt(offset, 2))); }
};

constexpr Timeout IgnitionOn{econTimeoutWithIgnOnEnabled, econTimeoutWithIgnOnHrTime, econTimeoutWithIgnOnMinTime,
                             econTimeoutWithIgnOnSecTime, 0};
constexpr Timeout IgnitionOff{econTimeoutWithIgnOffEnabled, econTimeoutWithIgnOffHrTime, econTimeoutWithIgnOffMinTime,
                              econTimeoutWithIgnOffSecTime, 2};

bool HasSeparateSwitches(const Conversion& c) { return c.version >= TraitsOf(c.db).separateEconomySwitches; }

}  // namespace

void EnableEconomiserPage(FI_LIST& db) {
  for (const Timeout& timeout : {IgnitionOn, IgnitionOff}) {
    SetEnabled(db, {timeout.hours, timeout.minutes, timeout.seconds}, db[timeout.enabled].IsOn());
  }
}

Verdict EconTimeoutWithIgnOnEnabledChanged(FI_LIST& db, FieldEvent /*event*/) { return IgnitionOn.FollowSwitch(db); }
Verdict EconTimeoutWithIgnOffEnabledChanged(FI_LIST& db, FieldEvent /*event*/) { return IgnitionOff.FollowSwitch(db); }
std::int32_t EconTimeoutWithIgnOnMinTimeMax(FI_LIST& db) { return IgnitionOn.MinutesAndSecondsMax(db); }
std::int32_t EconTimeoutWithIgnOffMinTimeMax(FI_LIST& db) { return IgnitionOff.MinutesAndSecondsMax(db); }
std::int32_t EconTimeoutWithIgnOnSecTimeMin(FI_LIST& db) { return IgnitionOn.SecondsMin(db); }
std::int32_t EconTimeoutWithIgnOffSecTimeMin(FI_LIST& db) { return IgnitionOff.SecondsMin(db); }

void EconTimeoutWithIgnOnHrTimePack(const Conversion& c) { IgnitionOn.Pack(c); }
void EconTimeoutWithIgnOnHrTimeUnpack(const Conversion& c) { IgnitionOn.Unpack(c); }
void EconTimeoutWithIgnOffHrTimePack(const Conversion& c) { IgnitionOff.Pack(c); }
void EconTimeoutWithIgnOffHrTimeUnpack(const Conversion& c) { IgnitionOff.Unpack(c); }

void EconTimeoutWithIgnOnEnabledPack(const Conversion& c) {
  // With a single switch in the radio, either field being on turns it on.
  const bool on = c.db[IgnitionOn.enabled].IsOn() || (!HasSeparateSwitches(c) && c.db[IgnitionOff.enabled].IsOn());
  c.item.Append(on ? EconomiserOn : 0);
}

void EconTimeoutWithIgnOnEnabledUnpack(const Conversion& c) {
  const bool on = (c.item.GetData(0) & EconomiserOn) != 0;
  if (HasSeparateSwitches(c)) {
    c.db[IgnitionOn.enabled].SetValue(on);
    return;
  }
  for (const Timeout& timeout : {IgnitionOn, IgnitionOff}) {
    // A single switch cannot tell which timeout was meant, so a time of 0 counts as off. With the
    // switch on and times of 0 and 600 seconds, just the second field is turned on.
    c.db[timeout.enabled].SetValue(on && timeout.InSeconds(c.db) != 0);
  }
}

void EconTimeoutWithIgnOffEnabledPack(const Conversion& c) { c.item.Append(PackFlags(c.db, Item161Flags)); }
void EconTimeoutWithIgnOffEnabledUnpack(const Conversion& c) { UnpackFlags(c.db, Item161Flags, c.item.GetData(0)); }

}  // namespace kpt::k7150
