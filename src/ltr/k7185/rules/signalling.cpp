/*
 * Translates between the texts of group IDs and the codes that the radio stores for them. Parse
 * decides what kind of signalling a text means, checks it against the matching table, and rebuilds
 * it in normal form by turning the code back into text. The lookups start at the first digit and
 * ignore the letters before it, so it is for the caller to choose the right table.
 */
#include "ltr/k7185/rules/signalling.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "fields/scale.h"
#include "ltr/k7185/rules/system_store.h"
#include "platform/text.h"

namespace kpt::k7185 {
namespace {

using Kind = Subaudible::Kind;
using Fault = Subaudible::Fault;

// In both tables the position is the radio code. The tones are in tenths of Hz.
constexpr int CtcssTones[] = {670,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000, 1035,
                              1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1622,
                              1679, 1738, 1799, 1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503};
// The order is that of the radio's codes, not of the numbers: 017 follows 754. Sorting the table
// or inserting into it would change what stored bytes mean.
constexpr std::string_view DcsCodes[] = {
    "023", "025", "026", "031", "032", "043", "047", "051", "054", "065", "071", "072", "073", "074", "114", "115",
    "116", "125", "131", "132", "134", "143", "152", "155", "156", "162", "165", "172", "174", "205", "223", "226",
    "243", "244", "245", "251", "261", "263", "265", "271", "306", "311", "315", "331", "343", "346", "351", "364",
    "365", "371", "411", "412", "413", "423", "431", "432", "445", "464", "465", "466", "503", "506", "516", "532",
    "546", "565", "606", "612", "624", "627", "631", "632", "654", "662", "664", "703", "712", "723", "731", "732",
    "734", "743", "754", "017", "036", "050", "053", "122", "145", "212", "225", "246", "252", "255", "266", "274",
    "325", "332", "356", "446", "452", "454", "455", "462", "523", "526",
};

std::string_view DigitPart(std::string_view id) { return {std::ranges::find_if(id, IsDigit), id.end()}; }

template <class Table, class Value>
int CodeIn(const Table& table, const Value& value) {
  const auto found = std::ranges::find(table, value);
  return found == std::end(table) ? UnknownSignalling : static_cast<int>(found - std::begin(table));
}

Kind KindOf(std::string_view id) {
  const std::string_view digits = DigitPart(id);
  const auto has = [text = ToUpper(id)](std::string_view letters) { return text.find(letters) != std::string::npos; };
  // A text with no digit other than zero, such as "C 0.0" or "000", means no signalling, whatever
  // letters come before.
  if (digits.find_first_not_of(".0") == std::string_view::npos) return Kind::None;
  if (has("C")) return Kind::Ctcss;
  // The pair is looked for before the single D, which would match it as well.
  if (has("DI")) return Kind::InvertedDcs;
  if (has("D")) return Kind::Dcs;
  if (has("I")) return Kind::InvertedDcs;
  // Without letters, a single decimal point tells a tone from a code: "100.0" against "023".
  return std::ranges::count(digits, '.') == 1 ? Kind::Ctcss : Kind::Dcs;
}

Fault FaultOf(std::string_view id, Kind kind) {
  const std::string_view digits = DigitPart(id);
  if (kind == Kind::Ctcss) return CtcssCodeOfText(id) == UnknownSignalling ? Fault::UnknownTone : Fault::None;
  // The form is checked before the table, so "089" is reported as not octal and "777" as an
  // unknown code.
  if (digits.size() != 3 || digits.find_first_not_of("01234567") != std::string_view::npos) return Fault::NotOctal;
  return DcsCodeOfText(id) == UnknownSignalling ? Fault::UnknownDcs : Fault::None;
}

}  // namespace

int TextToLong(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }
bool IsLtrId(const std::string& text) { return TextToLong(text) >= 1 && TextToLong(text) <= HighestLtrId; }

int CtcssCodeOfText(std::string_view id) {
  // Read to more places than an ID can have, so that what lies below the tenths is cut off and not rounded.
  const std::int64_t tenths = Scale{.exponent = 6}.ToScaled(DigitPart(id)) / 100'000;
  // "67.05" comes to 670 tenths and so to code 0. Zero is answered before the table, in which it
  // does not occur.
  return tenths == 0 ? NoSignalling : CodeIn(CtcssTones, tenths);
}

int DcsCodeOfText(std::string_view id) { return CodeIn(DcsCodes, DigitPart(id)); }

std::string CtcssTextOfCode(int code) {
  if (code < 0 || code >= std::ssize(CtcssTones)) return {};
  return Format("C%3d.%d", CtcssTones[code] / 10, CtcssTones[code] % 10);
}

std::string DcsTextOfCode(int code, bool inverted) {
  if (code < 0 || code >= std::ssize(DcsCodes)) return {};
  // Both prefixes take three characters, and the packing of conventional groups goes by their
  // first letters.
  return std::string(inverted ? "DI " : "D  ").append(DcsCodes[code]);
}

Subaudible Subaudible::Parse(std::string_view id) {
  const Kind kind = KindOf(id);
  if (kind == Kind::None) return {};
  // An unknown tone or code is -1 here, which the text functions turn into an empty text.
  return {kind, FaultOf(id, kind),
          kind == Kind::Ctcss ? CtcssTextOfCode(CtcssCodeOfText(id))
                              : DcsTextOfCode(DcsCodeOfText(id), kind == Kind::InvertedDcs)};
}

bool Subaudible::ClashesWith(const Subaudible& other) const {
  return kind != Kind::None && other.kind != Kind::None && (kind == Kind::Ctcss) != (other.kind == Kind::Ctcss);
}

}  // namespace kpt::k7185
