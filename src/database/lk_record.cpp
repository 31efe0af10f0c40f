/*
 * Turns messages into lines of hexadecimal records and parses replies back into messages. One
 * table gives each request its letter, the form in which it is sent and the form of its reply, and
 * both Write and Read branch on it. Reading consumes the caller's text from the front, so after a
 * success the text begins behind the end character, if the reply has one. Sequence numbers follow
 * the same rule in both directions.
 */
#include "database/lk_record.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <optional>

#include "platform/text.h"

namespace kpt {
namespace {

constexpr std::size_t RecordCapacity = 32;
constexpr std::size_t ConfigurationRecords = 4;
// Sequence numbers stay within seven bits, which leaves the top bit of their byte free for
// ChecksumWaived.
constexpr int LastSequence = 127;
constexpr int ChecksumWaived = 0x80;  // In the sequence byte of a record that is read.

// Letter is sent without a terminator, the other forms with one. ItemLine adds the item as two
// digits.
enum class RequestForm { Letter, Line, ItemLine, Records };
enum class ReplyForm { Nothing, Text, List, Configuration, Item, FileItem };

struct Command {
  Request request;
  char letter;
  RequestForm requestForm;
  ReplyForm replyForm;
};

// Reading the configuration and reading an item send the same letter, so only the request kept in
// the message tells how to parse the reply.
constexpr Command Commands[] = {
    {RQ_PROMPT, '\r', RequestForm::Letter, ReplyForm::Nothing},
    {RQ_ATTENTION, '^', RequestForm::Letter, ReplyForm::Nothing},
    {RQ_CONFIRM, '#', RequestForm::Letter, ReplyForm::Nothing},
    {RQ_READ_CONFIG, 'r', RequestForm::ItemLine, ReplyForm::Configuration},
    {RQ_READ_ITEM, 'r', RequestForm::ItemLine, ReplyForm::Item},
    {RQ_WRITE_ITEM, 'w', RequestForm::Records, ReplyForm::Nothing},
    {RQ_READ_LIST, 'l', RequestForm::Line, ReplyForm::List},
    {RQ_READ_SIZE, 's', RequestForm::Line, ReplyForm::Text},
    {RQ_ENTER_PROGRAMMING, 'b', RequestForm::Line, ReplyForm::Nothing},
    {RQ_EXIT_PROGRAMMING, 'e', RequestForm::Line, ReplyForm::Nothing},
    {RQ_FILE_RECORD, 'f', RequestForm::Records, ReplyForm::FileItem},
    {RQ_SELECT_DATABASE, 'd', RequestForm::ItemLine, ReplyForm::Nothing},
};

// The result of the search is used unchecked, so every Request must have a row in the table.
const Command& CommandOf(Request request) { return *std::ranges::find(Commands, request, &Command::request); }

// Only a message's first record has the number 0.
int NextSequence(int sequence) { return sequence == LastSequence ? 1 : sequence + 1; }

// For item 5, sequence 0 and data 10 20 (hexadecimal) the bytes 05 00 02 10 20 add up to 37, so
// the checksum is C9 and the whole sum 100, which is 0 in its low byte.
std::string RecordDigits(int item, int sequence, std::span<const std::uint8_t> data) {
  Bytes bytes{static_cast<std::uint8_t>(item), static_cast<std::uint8_t>(sequence),
              static_cast<std::uint8_t>(data.size())};
  for (const std::uint8_t byte : data) bytes.push_back(byte);
  bytes.push_back(static_cast<std::uint8_t>(-std::accumulate(bytes.begin(), bytes.end(), 0)));
  return HexDigits(bytes);
}

// Blanks before the byte are consumed even on failure, but its digits are not. Comparing the end
// pointer rejects a pair such as "1G", where only the first digit can be read.
std::optional<std::uint8_t> ReadHexByte(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\v\f"), text.size()));
  std::uint8_t byte = 0;
  if (text.size() < 2 || std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) {
    return std::nullopt;
  }
  text.remove_prefix(2);
  return byte;
}

struct Record {
  int item = 0;
  int sequence = 0;
  Bytes data;
};

// A damaged record is filled as far as it could be read.
LinkCode ReadRecord(std::string_view& text, bool hasItem, Record& record) {
  // Once a byte cannot be read, `next` stops consuming text and gives 0 for the rest of the
  // record.
  bool whole = true;
  int sum = 0;
  const auto next = [&] {
    const std::optional<std::uint8_t> byte = whole ? ReadHexByte(text) : std::nullopt;
    whole = byte.has_value();
    sum += byte.value_or(0);
    return byte.value_or(0);
  };

  if (hasItem) record.item = next();
  const int sequence = next();
  // The flag is stripped from the stored number only; the sum includes the byte as it came. So 83
  // in hexadecimal means sequence 3 with the checksum waived.
  record.sequence = sequence & ~ChecksumWaived;
  const std::size_t length = next();
  if (length > RecordCapacity) return LinkCode::TooLong;
  while (whole && record.data.size() < length) {
    if (const std::uint8_t byte = next(); whole) record.data.push_back(byte);
  }
  // The checksum's value matters only through the sum, but its digits must be there even when it
  // is waived.
  next();
  return whole && ((sequence & ChecksumWaived) != 0 || sum % 256 == 0) ? LinkCode::Ok : LinkCode::BadChecksum;
}

}  // namespace

std::vector<std::string> LK_RECORD::Write(const IO_MSG& message) const {
  const Command& command = CommandOf(message.request);
  const auto line = [&](std::string_view digits) {
    return std::string{command.letter}.append(digits).append(terminator_);
  };
  switch (command.requestForm) {
    case RequestForm::Letter: return {std::string{command.letter}};
    case RequestForm::Line: return {line("")};
    case RequestForm::ItemLine: return {line(Format("%02X", message.item & 0xFF))};
    case RequestForm::Records: break;
  }

  std::vector<std::string> records;
  std::span<const std::uint8_t> rest = message.data;
  // Seventy bytes give records of 32, 32 and 6, numbered 0, 1 and 2. After 127 the numbers go on
  // at 1.
  for (int sequence = 0; !rest.empty(); sequence = NextSequence(sequence)) {
    const auto data = rest.first(std::min(rest.size(), RecordCapacity));
    records.push_back(line(RecordDigits(message.item, sequence, data)));
    rest = rest.subspan(data.size());
  }
  return records;
}

LinkCode LK_RECORD::Read(std::string_view& text, IO_MSG& message, bool cutShort) const {
  // Everything but the request is cleared, so nothing from an earlier use of the message remains.
  message = {.request = message.request};
  switch (CommandOf(message.request).replyForm) {
    // The text is not touched here, not even an end character.
    case ReplyForm::Nothing: return LinkCode::Ok;
    case ReplyForm::Text: return ReadText(text, message);
    case ReplyForm::Configuration: {
      // A cut reply is never accepted for the configuration, and an error in the records takes
      // precedence over their number.
      const LinkCode code = ReadRecords(text, message, false);
      const bool complete = message.configuration.size() == ConfigurationRecords;
      return code == LinkCode::Ok && !complete ? LinkCode::WrongRecordCount : code;
    }
    default: return ReadRecords(text, message, cutShort);
  }
}

void LK_RECORD::SkipToData(std::string_view& text) const {
  // The lower bound keeps bytes from 80 hexadecimal up from passing as filler where char is
  // signed.
  const auto isFiller = [this](char c) { return c != endCharacter_ && ((c >= '\0' && c <= ' ') || c == '\x7F'); };
  while (!text.empty() && isFiller(text.front())) text.remove_prefix(1);
}

// Filler is skipped even when no end follows, so the caller then finds the text at its next data.
// On an exhausted text this gives false, and the caller's next read reports the error.
bool LK_RECORD::TakeEnd(std::string_view& text) const {
  SkipToData(text);
  if (!text.starts_with(endCharacter_)) return false;
  text.remove_prefix(1);
  return true;
}

LinkCode LK_RECORD::ReadText(std::string_view& text, IO_MSG& message) const {
  while (!TakeEnd(text)) {
    const std::optional<std::uint8_t> byte = ReadHexByte(text);
    if (!byte) return LinkCode::ParsingError;
    message.data.push_back(*byte);
    if (std::ssize(message.data) >= bufferSize_) return LinkCode::TooLong;
  }
  return LinkCode::Ok;
}

LinkCode LK_RECORD::ReadRecords(std::string_view& text, IO_MSG& message, bool cutShort) const {
  const Command& command = CommandOf(message.request);
  for (int sequence = 0; !TakeEnd(text); sequence = NextSequence(sequence)) {
    if (command.replyForm == ReplyForm::FileItem) {
      // Records in a data file repeat the command letter, while replies on the link start directly
      // with the digits.
      if (!text.starts_with(command.letter)) return LinkCode::WrongLetter;
      text.remove_prefix(1);
    }
    Record record;
    const LinkCode code = ReadRecord(text, command.replyForm != ReplyForm::List, record);
    // Missing digits and a wrong sum both show as BadChecksum. The damaged record must still pass
    // the checks below, so its item and sequence number have to be intact.
    const bool lastOfCutReply = cutShort && code == LinkCode::BadChecksum;
    if (code != LinkCode::Ok && !lastOfCutReply) return code;

    // The first record settles the item, and the later ones must agree with it. List records carry
    // none, so theirs stays 0.
    if (sequence == 0) message.item = record.item;
    if (record.sequence != sequence) return LinkCode::OutOfSequence;
    if (record.item != message.item) return LinkCode::BadChecksum;
    // Checked before the data is appended. With a buffer of 100, 97 bytes pass and 98 do not.
    if (!CanRead(message.data.size() + record.data.size())) return LinkCode::TooLong;
    message.data.insert(message.data.end(), record.data.begin(), record.data.end());
    if (command.replyForm == ReplyForm::Configuration) message.configuration.push_back(record.data);
    // A cut reply has no end character to wait for.
    if (lastOfCutReply) break;
  }
  return LinkCode::Ok;
}

}  // namespace kpt
