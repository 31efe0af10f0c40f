// The results and errors of the serial link and the data file, and their texts.
#pragma once

#include <string_view>

namespace kpt {

// The serial port's own results (platform::SerialResult) have the same numbers here.
enum class LinkCode {
  Unlisted = 0,
  Timeout = 12,
  Ok = 100,
  UnknownTag = 101,
  EsnCorrupted = 103,
  DatabaseCorrupted = 104,
  WrongLetter = 105,
  BadChecksum = 106,
  OutOfSequence = 107,
  TooLong = 112,
  InvalidDatabase = 113,
  WrongRecordCount = 114,
  ParsingError = 115,
};

// What the error tag in a radio's reply stands for; Ok when there is none.
LinkCode CodeOfReply(std::string_view reply);
std::string_view MessageOfCode(LinkCode code);

}  // namespace kpt
