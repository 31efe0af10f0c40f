/*
 * Looks settings up in the text of the file, where a line belongs to a key if it begins with it
 * and the value is what stands in quotes. The other readers go through ReadString, and the indexed
 * forms only build a key and a fallback from the number. A write loads the file, changes or
 * appends one line in memory and has the host replace the whole file.
 */
#include "services/sy_ini_file.h"

#include <algorithm>
#include <optional>
#include <span>

#include "platform/paths.h"
#include "platform/text.h"
#include "services/lines.h"

namespace kpt {
namespace {

struct Symbol {
  std::string_view word;
  int value;
};

// Several words may share a number, as each setting has its own meaning for it. LPT ports count
// from 0 and COM ports from 1, so LPT2 and COM1 both give 1.
constexpr Symbol Symbols[] = {
    {"FALSE", 0}, {"TRUE", 1}, {"OFF", 0},  {"ON", 1},   {"IRQ2", 2},
    {"IRQ3", 3},  {"IRQ4", 4}, {"IRQ5", 5}, {"IRQ9", 9}, {"LPT1", 0},
    {"LPT2", 1},  {"LPT3", 2}, {"COM1", 1}, {"COM2", 2}, {BuiltInPaletteName, BuiltInPalette},
};

constexpr std::string_view LineEnd = "\r\n";

// The first line that begins with the key, whatever follows it.
std::optional<std::string_view> FindLine(std::string_view file, std::string_view key) {
  for (const std::string_view line : SplitLines(file)) {
    // A line of blanks only makes the search return npos, which would be out of range for substr;
    // the line's size gives an empty piece instead.
    const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
    if (EqualsIgnoringCase(line.substr(start, key.size()), key)) return line;
  }
  return std::nullopt;
}

// The result is a view into the file's text or the fallback, so both must outlive it. A line
// without a quote counts as having no value; one without a closing quote gives all that follows
// the first.
std::string_view FindValue(std::string_view file, std::string_view key, std::string_view fallback) {
  std::string_view line = FindLine(file, key).value_or("");
  const std::size_t quote = line.find('"');
  if (quote == std::string_view::npos) return fallback;
  line.remove_prefix(quote + 1);
  return line.substr(0, line.find('"'));
}

// With index 3, the key NAME becomes NAME[3]. The closing bracket keeps NAME[1] from matching the
// line of NAME[10].
std::string IndexedKey(std::string_view key, int index) { return std::string(key) + Format("[%d]", index); }
std::string IndexedFallback(std::string_view fallback, int index) {
  return std::string(fallback) + Format("%d", index);
}

}  // namespace

std::string SY_INI_FILE::ReadString(std::string_view key, std::string_view fallback) const {
  return std::string(FindValue(platform::ReadFile(Path()).bytes, key, fallback));
}

std::string SY_INI_FILE::ReadIndexedString(std::string_view key, int index, std::string_view fallback) const {
  return ReadString(IndexedKey(key, index), IndexedFallback(fallback, index));
}

int SY_INI_FILE::ReadSymbol(std::string_view key, int fallback) const {
  const std::string word = ToUpper(ReadString(key));
  using Words = std::span<const std::string_view>;
  // In these two lists the place of a word is its number: STEEL gives 2 and YELLOW 14. Words found
  // in neither are sought among the symbols, and the fallback answers for what is in no list.
  for (const Words words : {Words(SchemeWords), Words(ColourWords)}) {
    const auto place = std::ranges::find(words, word);
    if (place != words.end()) return static_cast<int>(place - words.begin());
  }
  const auto found = std::ranges::find(Symbols, word, &Symbol::word);
  return found == std::end(Symbols) ? fallback : found->value;
}

void SY_INI_FILE::WriteString(std::string_view key, std::string_view value, std::string_view fallback) {
  auto [error, file] = platform::ReadFile(Path());
  // A missing file counts as empty and will be created. After any other error the old settings are
  // unknown, and replacing the file would lose them.
  if (error && error != std::errc::no_such_file_or_directory) return;
  if (value == fallback || value == FindValue(file, key, fallback)) return;

  const std::string setting = std::string(key) + " = \"" + std::string(value) + '"';
  if (const std::optional<std::string_view> line = FindLine(file, key)) {
    // The line is a view into the file's own text, so the distance between the pointers is its
    // offset. It leaves out the line end, which therefore survives the replacement.
    file.replace(line->data() - file.data(), line->size(), setting);
  } else {
    // Without this, the new setting would be joined to a last line that has no end.
    if (!file.empty() && !file.ends_with('\n')) file += LineEnd;
    file += setting;
  }
  // True when the setting now closes the file, whether appended or put in place of an unended last
  // line. Elsewhere the old line end still follows it.
  if (file.ends_with(setting)) file += LineEnd;
  host_.ReplaceFile(Path(), file);
}

void SY_INI_FILE::WriteIndexedString(std::string_view key, int index, std::string_view value,
                                     std::string_view fallback) {
  WriteString(IndexedKey(key, index), value, IndexedFallback(fallback, index));
}

std::string SY_INI_FILE::Path() const { return platform::JoinPath(host_.StartDirectory(), "KPT.INI"); }

}  // namespace kpt
