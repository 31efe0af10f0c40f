// The radio's side of the record format. It shares nothing with the programs' codec, so that a slip in one shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "simulated_radio/contents.h"

namespace kpt::sim {

constexpr std::size_t RecordCapacity = 32;
constexpr char EndOfRecord = '\r';
constexpr char Prompt = '>';

// Takes whole pairs of upper-case digits and nothing else.
std::optional<Bytes> FromHex(std::string_view digits);
std::string ToHex(const Bytes& bytes);
std::optional<int> FromDecimal(std::string_view digits);

// What must be added to the bytes to make their sum 0 modulo 256.
std::uint8_t Checksum(const Bytes& bytes);

// 0 marks a message's first record only, so 127 is followed by 1.
constexpr int NextSequence(int sequence) { return sequence % 127 + 1; }

// Item (the item list has none), sequence, length, data and checksum.
std::string Record(std::optional<int> item, int sequence, const Bytes& data);

// As many records as the data need; none for no data.
std::string Message(std::optional<int> item, const Bytes& data);

}  // namespace kpt::sim
