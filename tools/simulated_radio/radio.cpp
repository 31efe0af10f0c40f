#include "simulated_radio/radio.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"
#include "simulated_radio/records.h"

namespace kpt::sim {
namespace {

constexpr char Attention = '^';
constexpr char Confirmation = '#';
constexpr int ConfigurationItem = 0;
constexpr std::size_t ItemCapacity = 4096;

constexpr const char* UnknownCommand = "{C01}\r";
constexpr const char* BadChecksum = "{C02}\r";
constexpr const char* NotAccepted = "{C03}\r";
constexpr const char* BadRecordSize = "{C05}\r";
constexpr const char* ItemOverflow = "{C06}\r";
constexpr const char* ReadOnlyItem = "{C07}\r";
constexpr const char* BadDatabase = "{C11}\r";

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

Radio::Radio(Contents contents, Quirks quirks) : contents_(std::move(contents)), quirks_(std::move(quirks)) {}

std::string Radio::Receive(std::string_view bytes) {
  std::string replies;
  for (const char byte : bytes) {
    if (hungUp_) break;
    const bool standsAlone = byte == Attention || byte == Confirmation;
    if (standsAlone) request_.clear();
    request_ += byte;
    if (standsAlone || byte == EndOfRecord) replies += Converse(std::exchange(request_, {}));
  }
  return replies;
}

std::string Radio::Converse(const std::string& request) {
  std::string reply;
  if (fault_ && fault_->Strikes(exchanges_.size())) {
    const auto arrived = fault_->SpoilRequest(request);
    reply = fault_->SpoilReply(arrived ? Answer(*arrived) : "");
    hungUp_ = fault_->kind == FaultKind::HangUp;
  } else {
    reply = Answer(request);
  }
  exchanges_.push_back({request, reply});
  return reply;
}

std::string Radio::Answer(std::string_view request) {
  const char letter = request.front();
  if (letter == Attention) {
    mode_ = Mode::Alerted;
    database_ = 1;
    return {quirks_.acknowledgement};
  }
  if (mode_ == Mode::Alerted && letter == Confirmation) mode_ = Mode::Commands;
  if (mode_ == Mode::InService || mode_ == Mode::Alerted) return {};
  if (request.size() == 1) return {EndOfRecord, Prompt};
  return RunCommand(letter, request.substr(1, request.size() - 2)) + Prompt;
}

std::string Radio::RunCommand(char letter, std::string_view digits) {
  const auto arguments = FromHex(digits);
  if (!arguments) return BadRecordSize;
  if (letter == 'w') return WriteRecord(*arguments);

  nextSequence_.reset();
  const std::size_t wanted = letter == 'r' || letter == 'd' ? 1 : 0;
  if (arguments->size() != wanted) return BadRecordSize;
  switch (letter) {
    case 'r': return arguments->front() == ConfigurationItem ? Configuration() : ReadItem(arguments->front());
    case 'd': return SelectDatabase(arguments->front());
    case 's': return Size();
    case 'l': return ItemList();
    case 'b': mode_ = Mode::Programming; return {};
    case 'e': mode_ = Mode::Commands; return {};
    default: return UnknownCommand;
  }
}

std::string Radio::Configuration() const {
  std::string records;
  int sequence = 0;
  for (const Bytes& value :
       {BytesOf(contents_.product), BytesOf(contents_.software), BytesOf(contents_.version), contents_.partition}) {
    records += Record(ConfigurationItem, sequence++, value);
  }
  return records;
}

std::string Radio::Size() const {
  std::size_t largest = 0;
  for (const auto& [item, bytes] : Database(database_)) largest = std::max(largest, bytes.size());
  return ToHex(BytesOf(quirks_.size.value_or(Format("%04zX", largest)))) + EndOfRecord;
}

std::string Radio::ItemList() const {
  Bytes numbers;
  for (const auto& [item, bytes] : Database(database_)) numbers.push_back(static_cast<std::uint8_t>(item));
  return Message(std::nullopt, quirks_.itemList.value_or(numbers));
}

std::string Radio::ReadItem(int item) const {
  const Items& items = Database(database_);
  return items.contains(item) ? Message(item, items.at(item)) : "";
}

std::string Radio::SelectDatabase(int number) {
  if (number < 1 || number > std::ssize(contents_.databases)) return BadDatabase;
  database_ = number;
  return {};
}

// A record is item, sequence, length, data and checksum.
std::string Radio::WriteRecord(const Bytes& record) {
  constexpr std::size_t HeaderSize = 3;
  if (record.size() <= HeaderSize) return BadRecordSize;
  const int item = record[0];
  const int sequence = record[1];
  const Bytes data(record.begin() + HeaderSize, record.end() - 1);

  if (Checksum(record) != 0) return BadChecksum;
  if (record[2] != data.size() || data.size() > RecordCapacity) return BadRecordSize;
  if (!IsProgramming()) return NotAccepted;
  if (item == ConfigurationItem) return ReadOnlyItem;
  if (sequence == 0) {
    writes_.push_back({.database = database_, .item = item});
  } else if (sequence != nextSequence_ || item != writes_.back().item) {
    return NotAccepted;
  }

  Bytes& written = writes_.back().bytes;
  if (written.size() + data.size() > ItemCapacity) return ItemOverflow;
  written.insert(written.end(), data.begin(), data.end());
  contents_.databases[static_cast<std::size_t>(database_ - 1)][item] = written;
  nextSequence_ = NextSequence(sequence);
  return {};
}

}  // namespace kpt::sim
