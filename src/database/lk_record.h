#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/io_msg.h"
#include "database/link_code.h"

namespace kpt {

// The text form of messages, on the link and in a data file. A record is a command letter and then, as pairs of
// hexadecimal digits, item, sequence number, length, up to 32 data bytes, and a checksum that brings their sum to 0.
// Replies have no letter, and the item list no item.
class LK_RECORD {
 public:
  // A message must stay two bytes short of `bufferSize`.
  LK_RECORD(std::string_view terminator, char endCharacter, int bufferSize)
      : terminator_(terminator), endCharacter_(endCharacter), bufferSize_(bufferSize) {}

  // The records of a request, in the order in which they are sent. An empty item has none.
  std::vector<std::string> Write(const IO_MSG& message) const;

  // Takes the reply to `message.request` off the front of the text, up to and with the end character. When the text was
  // cut short, a damaged record passes as the last, with the bytes that it has.
  LinkCode Read(std::string_view& text, IO_MSG& message, bool cutShort = false) const;

  // Skips blanks and control characters, but not the end character.
  void SkipToData(std::string_view& text) const;

  bool CanRead(std::size_t dataSize) const { return dataSize + 2 < static_cast<std::size_t>(bufferSize_); }

 private:
  bool TakeEnd(std::string_view& text) const;
  LinkCode ReadText(std::string_view& text, IO_MSG& message) const;
  LinkCode ReadRecords(std::string_view& text, IO_MSG& message, bool cutShort) const;

  std::string_view terminator_;
  char endCharacter_;
  int bufferSize_;
};

}  // namespace kpt
