/*
 * Packs and unpacks the items that carry the radio's type, its band figures and its switches.
 * Packing item 6 first brings the store up to date with the fields; unpacking it empties the store
 * and leaves the system count and the base frequency in the Unpacking state for the items that
 * follow. Within item 6 the radio type is read first, since the reference steps and the IF offset
 * depend on it.
 */
#include "ltr/k7185/rules/radio_dependent_data.h"

#include "database/flag_byte.h"
#include "ltr/k7185/fields.h"
#include "ltr/k7185/rules/channel_plan.h"
#include "ltr/k7185/rules/sign_and_magnitude.h"
#include "ltr/k7185/rules/system_store.h"
#include "ltr/k7185/rules/unpacking.h"
#include "ltr/k7185/rules/versions.h"

namespace kpt::k7185 {
namespace {

constexpr int CountSize = 3;
constexpr int CountSign = 0x800000;
constexpr int SwitchesOffset = 32;
constexpr int FunctionKeysOffset = 2;

constexpr Flag FirstSwitches[] = {{systemBusyTone, 1}, {systemRevert, 2}, {offHookScan, 3},      {acknowledgeAlert, 4},
                                  {scanning, 5},       {userProgScan, 6}, {keypressConfTones, 7}};
constexpr Flag SecondSwitches[] = {{auxKeyOpn, 1},          {auxActiveState, 2},          {systemSearch, 3},
                                   {ricRingbackEnabled, 4}, {dispatchRingbackEnabled, 5}, {scanKey, 6},
                                   {codewordPolarity, 7}};
constexpr NumberId CodewordCounts[] = {numTxCodewords, numTurnOffCodewords, numHandshakes};
constexpr Flag Item13Flags[] = {{keypressConfTonesLevel, 0}, {hookswitchMonitor, 1}};

void PackBand(const Conversion& c) {
  const RADIO_TYPE_INFO& type = GetRadioType(c.db);
  const Hertz steps[] = {ReferenceStep5k(c.db), ReferenceStep6k25(c.db)};
  for (const Hertz step : steps) c.item.Append((ComputeBaseFrequency(c.db) + type.ifOffset) / step, CountSize);
  for (const Hertz step : steps) c.item.Append(ToSignAndMagnitude(type.ifOffset / step), 2);
  for (const Hertz step : steps) {
    for (const Hertz split : type.splits) c.item.Append(split / step, CountSize);
  }
  c.item.Append(type.bandConstant);
}

Hertz ReadBaseFrequency(const Conversion& c) {
  // For newer versions the base is worked out from the fields; for older ones it is taken from the
  // item, and their records are counted from that.
  if (c.version >= BlocksInRadio) return ComputeBaseFrequency(c.db);
  Skip(c.item, CountSize);
  // Extends the sign of a three-byte count: 0xFFFFFF becomes 0x7FFFFF and then -1, while 5 becomes
  // 0x800005 and then 5 again.
  const int count = (Read(c.item, CountSize) ^ CountSign) - CountSign;
  return count * ReferenceStep6k25(c.db) - GetRadioTypeIfOffset(c.db);
}

}  // namespace

void Item6Pack(const Conversion& c) {
  // The fields go to the store first so that the limit sees the latest edits, and are loaded again
  // afterwards because the limit may have cut groups of the system on show.
  SaveCurrentSystem(c.db);
  StoreOf(c.db).EnforceGroupLimit();
  LoadCurrentSystem(c.db);

  c.item.Append(c.db[radioType].GetValue());
  c.item.Append(std::ssize(StoreOf(c.db).systems));
  PackBand(c);
  c.item.cursor = SwitchesOffset;
  c.item.Append(PackFlags(c.db, FirstSwitches));
  // The switches start at bit 1, which leaves bit 0 for the band.
  c.item.Append(PackFlags(c.db, SecondSwitches) | (GetRadioType(c.db).code == Band800 ? 1 : 0));
  for (const NumberId count : CodewordCounts) c.item.Append(c.db[count].GetValue());
}

void Item6Unpack(const Conversion& c) {
  StoreOf(c.db) = {};
  // Every frequency goes by the band: a type that the program does not know cannot be taken for another.
  Require(c.db[radioType].SetValue(Read(c.item)));
  const int systemCount = Read(c.item);
  Require(systemCount <= MaxSystems);
  c.db.State<Unpacking>() = {.systemCount = systemCount, .baseFrequency = ReadBaseFrequency(c)};

  // The cursor is set outright because ReadBaseFrequency moves it only for older versions.
  c.item.cursor = SwitchesOffset;
  UnpackFlags(c.db, FirstSwitches, Read(c.item));
  UnpackFlags(c.db, SecondSwitches, Read(c.item));
  for (const NumberId count : CodewordCounts) c.db[count].SetValue(Read(c.item));
}

void Item10Pack(const Conversion& c) {
  c.item.cursor = FunctionKeysOffset;
  for (const ChoiceId key : {f1Key, f2Key}) c.item.Append(c.db[key].GetValue());
}

void Item10Unpack(const Conversion& c) {
  c.item.cursor = FunctionKeysOffset;
  for (const ChoiceId key : {f1Key, f2Key}) c.db[key].SetValue(Read(c.item));
}

void Item12Pack(const Conversion& c) { c.item.cursor = c.valueSize; }

void Item13Pack(const Conversion& c) { c.item.Append(PackFlags(c.db, Item13Flags)); }
void Item13Unpack(const Conversion& c) { UnpackFlags(c.db, Item13Flags, Read(c.item)); }

}  // namespace kpt::k7185
