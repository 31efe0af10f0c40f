#include "simulated_radio/contents.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/text.h"
#include "simulated_radio/records.h"

namespace kpt::sim {
namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr int LastItem = 255;
constexpr int MostDatabases = 2;

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(Blanks) + 1 - first));
}

void AppendBytes(Bytes& bytes, const std::string& text) {
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const auto more = FromHex(ToUpper(word));
    if (!more) throw std::runtime_error("'" + word + "' is not whole bytes in hexadecimal");
    bytes.insert(bytes.end(), more->begin(), more->end());
  }
}

int NumberUpTo(int most, const std::string& text) {
  const auto number = FromDecimal(text);
  if (!number || *number < 1 || *number > most) {
    throw std::runtime_error(Format("'%s' is not a number from 1 to %d", text.c_str(), most));
  }
  return *number;
}

class Parser {
 public:
  void ReadLine(const std::string& wholeLine) {
    const std::string line = wholeLine.substr(0, wholeLine.find('#'));
    if (Trimmed(line).empty()) return;
    if (Blanks.find(line.front()) != std::string_view::npos && openItem_ != nullptr) {
      AppendBytes(*openItem_, line);
      return;
    }
    const auto colon = line.find(':');
    if (colon == std::string::npos) throw std::runtime_error("a colon is missing");
    ReadEntry(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
  }

  const Contents& Result() const { return contents_; }

 private:
  void ReadEntry(const std::string& key, const std::string& value) {
    openItem_ = nullptr;
    if (key == "product") {
      contents_.product = value;
    } else if (key == "software") {
      contents_.software = value;
    } else if (key == "version") {
      contents_.version = value;
    } else if (key == "partition") {
      contents_.partition.clear();
      AppendBytes(contents_.partition, value);
    } else if (key == "database") {
      database_ = static_cast<std::size_t>(NumberUpTo(MostDatabases, value) - 1);
      if (database_ == contents_.databases.size()) contents_.databases.emplace_back();
    } else {
      const auto [item, isNew] = contents_.databases[database_].try_emplace(NumberUpTo(LastItem, key));
      if (!isNew) throw std::runtime_error("item " + key + " is given twice");
      openItem_ = &item->second;
      AppendBytes(*openItem_, value);
    }
  }

  Contents contents_;
  std::size_t database_ = 0;
  Bytes* openItem_ = nullptr;
};

std::string FormatEntry(const std::string& key, const Bytes& bytes) {
  std::string text = key + ":";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0 && i % RecordCapacity == 0) text += "\n" + std::string(key.size() + 1, ' ');
    text += Format(" %02X", bytes[i]);
  }
  return text + "\n";
}

}  // namespace

Contents ParseContents(std::string_view text) {
  Parser parser;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      parser.ReadLine(line);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(Format("line %d: %s", number, error.what()));
    }
  }
  return parser.Result();
}

std::string FormatContents(const Contents& contents) {
  std::string text = "product: " + contents.product + "\nsoftware: " + contents.software +
                     "\nversion: " + contents.version + "\n" + FormatEntry("partition", contents.partition);
  int number = 0;
  for (const Items& items : contents.databases) {
    text += Format("\ndatabase: %d\n", ++number);
    for (const auto& [item, bytes] : items) text += FormatEntry(std::to_string(item), bytes);
  }
  return text;
}

Contents LoadContents(const std::string& path) {
  const std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return ParseContents(text.str());
}

void SaveContents(const Contents& contents, const std::string& path) {
  std::ofstream file(path);
  if (!(file << FormatContents(contents) << std::flush)) throw std::runtime_error("cannot write " + path);
}

}  // namespace kpt::sim
