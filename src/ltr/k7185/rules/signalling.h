// The decode and encode IDs of a group. In an LTR system they are numbers; in a conventional one they name a CTCSS
// tone, a DCS code, an inverted DCS code or nothing.
#pragma once

#include <string>
#include <string_view>

namespace kpt::k7185 {

// The number with which the text begins, or 0.
int TextToLong(const std::string& text);
bool IsLtrId(const std::string& text);

// The radio codes, for the text from its first digit on.
inline constexpr int NoSignalling = 127;
inline constexpr int UnknownSignalling = -1;
int CtcssCodeOfText(std::string_view id);
int DcsCodeOfText(std::string_view id);

// The normalised texts "C 67.0", "D  023" and "DI 023". A code outside the table gives an empty text.
std::string CtcssTextOfCode(int code);
std::string DcsTextOfCode(int code, bool inverted);

// What the user means by the ID of a conventional group.
struct Subaudible {
  enum class Kind { None, Ctcss, Dcs, InvertedDcs };
  enum class Fault { None, UnknownTone, NotOctal, UnknownDcs };

  static Subaudible Parse(std::string_view id);

  // A group cannot have a tone in one direction and a code in the other.
  bool ClashesWith(const Subaudible& other) const;

  Kind kind = Kind::None;
  Fault fault = Fault::None;
  std::string normalised;
};

}  // namespace kpt::k7185
