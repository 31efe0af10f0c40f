#include "kit/text/input_decoder.h"

#include <algorithm>
#include <bit>
#include <span>

#include "kit/text/control_sequence.h"
#include "kit/unicode.h"

namespace kpt::kit {
namespace {

constexpr char Escape = '\x1B';
constexpr std::string_view ControlSequenceStart = "\x1B[";
constexpr std::string_view SingleShiftStart = "\x1BO";
constexpr std::string_view ByteMouseStart = "\x1B[M";
constexpr std::size_t ByteMouseLength = 6;
constexpr std::size_t StartLength = 2;

// Esc, Alt-[ and Alt-O look like the start of a sequence and must not feel slow. What is longer is no key by itself.
constexpr std::chrono::milliseconds KeyPatience{10};
constexpr std::chrono::milliseconds SequencePatience{500};

// What the first `length` bytes mean. A length of 0 says that more bytes are needed.
struct Decoded {
  std::size_t length = 0;
  std::optional<Event> event;
};

Decoded KeyOf(std::size_t length, std::optional<Key> key) {
  return {length, key ? std::optional(KeyEvent(*key)) : std::nullopt};
}

bool IsPrintableAscii(char byte) { return byte >= ' ' && byte <= '~'; }

// The number of ones that lead a byte of UTF-8: none for ASCII, one for a continuation, else the character's length.
std::size_t LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

Decoded DecodeCharacter(std::string_view bytes) {
  const std::size_t length = std::max<std::size_t>(LeadingOnes(bytes.front()), 1);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return {};
    if (LeadingOnes(bytes[i]) != 1) return {i};
  }
  return KeyOf(length, CharacterKey(FromUtf8(bytes.substr(0, length)).front()));
}

// Parameters run up to a final byte. A byte that can be no part of a sequence cuts it off, and counts by itself.
Decoded DecodeSequence(std::string_view bytes) {
  for (std::size_t i = StartLength; i < bytes.size(); ++i) {
    if (!IsPrintableAscii(bytes[i])) return {i};
    if (bytes[i] >= '@') return {i + 1, ControlSequenceEvent(bytes.substr(StartLength, i - StartLength), bytes[i])};
  }
  return {};
}

// Alt with Enter, Tab, Backspace or a Ctrl letter is Esc before the key's own byte; read as Esc and that key, it
// would back out of a window. Esc before Esc stays Esc.
std::optional<Key> AltControlKey(char byte) {
  const bool control = (byte >= 0 && byte < ' ') || byte == '\x7F';
  if (!control || byte == Escape) return std::nullopt;
  const std::optional<Key> key = CharacterKey(static_cast<char32_t>(byte));
  return key ? std::optional(WithModifiers(*key, Alt(Key{}))) : std::nullopt;
}

Decoded Decode(std::string_view bytes, std::span<const KeySequence> ownSequences) {
  if (bytes.front() != Escape) return DecodeCharacter(bytes);
  if (bytes.size() == 1) return {};
  for (const KeySequence& own : ownSequences) {
    if (bytes.starts_with(own.bytes)) return KeyOf(own.bytes.size(), own.key);
    if (own.bytes.starts_with(bytes)) return {};
  }
  if (bytes.starts_with(ByteMouseStart)) {
    if (bytes.size() < ByteMouseLength) return {};
    return {ByteMouseLength, ByteMouseEvent(bytes.substr(ByteMouseStart.size()))};
  }
  if (bytes.starts_with(ControlSequenceStart) || bytes.starts_with(SingleShiftStart)) return DecodeSequence(bytes);
  if (const std::optional<Key> key = AltControlKey(bytes[1])) return KeyOf(StartLength, key);
  if (!IsPrintableAscii(bytes[1])) return KeyOf(1, keys::Escape);
  return KeyOf(StartLength, WithModifiers(Key{static_cast<char32_t>(bytes[1])}, Alt(Key{})));
}

// The key that an unfinished sequence is if nothing follows.
std::optional<Key> KeyByItself(std::string_view bytes) {
  if (bytes == std::string_view(&Escape, 1)) return keys::Escape;
  if (bytes == ControlSequenceStart) return Alt(U'[');
  if (bytes == SingleShiftStart) return Alt(U'o');
  return std::nullopt;
}

}  // namespace

void InputDecoder::Add(std::string_view bytes, platform::TimePoint now) {
  pending_ += bytes;
  lastArrival_ = now;
  patience_ = {};
}

std::optional<Event> InputDecoder::Next(platform::TimePoint now) {
  while (!pending_.empty()) {
    Decoded decoded = Decode(pending_, ownSequences_);
    if (decoded.length == 0) {
      const std::optional<Key> key = KeyByItself(pending_);
      patience_ = key ? KeyPatience : SequencePatience;
      if (now < lastArrival_ + patience_) return std::nullopt;
      decoded = KeyOf(pending_.size(), key);
    }
    pending_.erase(0, decoded.length);
    if (decoded.event) return std::move(decoded.event);
  }
  return std::nullopt;
}

std::optional<platform::TimePoint> InputDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  return lastArrival_ + patience_;
}

}  // namespace kpt::kit
