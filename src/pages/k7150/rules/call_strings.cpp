#include "pages/k7150/rules/call_strings.h"

#include "database/nibbles.h"
#include "fields/common_rules.h"
#include "pages/k7150/fields.h"

namespace kpt::k7150 {
namespace {

constexpr TextId ButtonStrings[] = {despButtonCallStr, fcnButtonCallStr, ecrCallStr};
constexpr TextId AllStrings[] = {despButtonCallStr, fcnButtonCallStr, ecrCallStr, SDMDespCallStr};
constexpr Version HasSdmDespatcher{3, 21};
// The radio reads no more of a string than this, and takes the half-byte after it as the start of the next.
constexpr std::size_t LongestReadString = 33;

std::string_view AsStored(std::string_view text) {
  if (text.ends_with('#')) text.remove_suffix(1);
  return text;
}

bool LeavesHalfAByte(std::span<const std::string> strings) {
  std::size_t nibbles = 0;
  for (const std::string& text : strings) nibbles += AsStored(text).size() + 1;
  return nibbles % 2 != 0;
}

std::vector<std::string> ValuesOf(FI_LIST& db, std::span<const TextId> fields) {
  std::vector<std::string> strings;
  for (const TextId field : fields) strings.push_back(db[field].GetValue());
  return strings;
}

void UnpackInto(const Conversion& c, std::span<const TextId> fields) {
  std::vector<std::string> strings = UnpackNibbleStrings(c.item.GetBuffer(), LongestReadString);
  strings.resize(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) c.db[fields[i]].SetValueCut(strings[i]);
}

// An older radio is sent the fourth string too, behind the three that it reads. Where those were filled up to a whole
// byte it begins with another end mark, and it is not filled up itself: a last half-byte is left off.
void PackUnusedSdmDespatcher(const Conversion& c) {
  std::vector<std::string> strings;
  if (LeavesHalfAByte(ValuesOf(c.db, ButtonStrings))) strings.emplace_back();
  strings.push_back(c.db[SDMDespCallStr].GetValue());
  PackCallStrings(c.item, strings);
  if (LeavesHalfAByte(strings)) --c.item.cursor;
}

}  // namespace

Verdict CheckCallStringChars(FI_LIST& db, TextId field, std::string_view subject) {
  return CheckCharacters(
      db, field, DialCharacters,
      "ERROR! " + std::string(subject) + " may contain the following characters '0' - '9', '*' and '#'.");
}

void PackCallStrings(RI_ITEM& item, std::vector<std::string> strings) {
  for (std::string& text : strings) text.resize(AsStored(text).size());
  for (const std::uint8_t byte : PackNibbleStrings(strings)) item.Append(byte);
}

std::vector<std::string> UnpackCallStrings(const RI_ITEM& item, int count) {
  std::vector<std::string> strings = UnpackNibbleStrings(item.GetBuffer());
  strings.resize(count);
  return strings;
}

void ButtonCallStringsPack(const Conversion& c) { PackCallStrings(c.item, ValuesOf(c.db, ButtonStrings)); }
void ButtonCallStringsUnpack(const Conversion& c) { UnpackInto(c, ButtonStrings); }

void CallStringsPack(const Conversion& c) {
  if (c.version >= HasSdmDespatcher) return PackCallStrings(c.item, ValuesOf(c.db, AllStrings));
  ButtonCallStringsPack(c);
  PackUnusedSdmDespatcher(c);
}

void CallStringsUnpack(const Conversion& c) {
  if (c.version >= HasSdmDespatcher) return UnpackInto(c, AllStrings);
  ButtonCallStringsUnpack(c);
}

}  // namespace kpt::k7150
