/*
 * Translates between the tags in radio replies, the numbers of link errors and the texts shown for
 * them. Both functions search one table, by tag for a reply and by number for a message, so a new
 * error needs just one row there.
 */
#include "database/link_code.h"

#include <algorithm>

namespace kpt {
namespace {

struct LinkError {
  int code;
  std::string_view tag;  // Empty unless a radio can send the error.
  std::string_view text;
};

// The numbers must agree with LinkCode, as 112 does with TooLong. When a reply holds several tags,
// the row that comes first here wins, not the tag that comes first in the reply.
constexpr LinkError Errors[] = {
    {2, "", "ERROR! ASYNCH. Invalid Port."},
    {3, "", "ERROR! ASYNCH. Port not open."},
    {4, "", "ERROR! ASYNCH. Invalid L0 param."},
    {6, "", "ERROR! ASYNCH. Port not found."},
    {7, "", "ERROR! ASYNCH. Output Queue full."},
    {9, "", "ERROR! ASYNCH. Port already opened."},
    {10, "", "ERROR! ASYNCH. Input Queue empty."},
    {12, "", "ERROR! ASYNCH. Timeout, check connections."},
    {13, "", "ERROR! ASYNCH. Event cancelled by user."},
    {14, "", "ERROR! ASYNCH. No default port address."},
    {15, "", "ERROR! ASYNCH. No default IRQ line."},
    {16, "", "ERROR! ASYNCH. Bad buffer."},
    {17, "", "ERROR! ASYNCH. Unknown Baud Rate."},
    {18, "", "ERROR! ASYNCH. Invalid options parameter."},
    {255, "", "ERROR!  ASYNCH. Internal error."},
    {102, "", "ERROR! ASYNCH. Framing or parity error"},
    {101, "", "ERROR! An Unknown LINK ERROR occurred."},
    {103, "{X31}", "ERROR! X31. The ESN for this Radio is corrupted."},
    {104, "{X32}", "ERROR! X32. The Database for this Radio is corrupted."},
    {105, "{C01}", "ERROR! C01. Unrecognised Command Letter."},
    {106, "{C02}", "ERROR! C02. Checksum error."},
    {107, "{C03}", "ERROR! C03. Record not accepted."},
    {108, "{C04}", "ERROR! C04. Item Number not recognized."},
    {109, "{C05}", "ERROR! C05. Record size error."},
    {110, "{C06}", "ERROR! C06. Item size overflow."},
    {111, "{C07}", "ERROR! C07. Item is Read-only"},
    {112, "{C08}", "ERROR! C08. Record too long for the destination buffer."},
    {113, "{C11}", "ERROR! C11. Invalid Database Number sent to Radio."},
    {114, "", "ERROR! The wrong number of Radio Configuration records was received"},
    {115, "", "ERROR! Radio response Parsing Error, max retries was exceeded."},
};

// Also given for Unlisted (0) and Ok (100), which have no row.
constexpr std::string_view UnlistedText = "ERROR! An ASYNCH MANAGER ERROR or unknown LINK ERROR occurred";

}  // namespace

LinkCode CodeOfReply(std::string_view reply) {
  if (reply.find('{') == std::string_view::npos) return LinkCode::Ok;
  for (const LinkError& error : Errors) {
    // The test for an empty tag is needed because an empty text is found in every reply, which
    // would make the first row match. A number without a name in LinkCode, such as 110, is still a
    // valid value of it.
    if (!error.tag.empty() && reply.find(error.tag) != std::string_view::npos) return LinkCode{error.code};
  }
  // A brace without a listed tag is an error too, not a good reply.
  return LinkCode::UnknownTag;
}

std::string_view MessageOfCode(LinkCode code) {
  const auto* error = std::ranges::find(Errors, static_cast<int>(code), &LinkError::code);
  return error == std::end(Errors) ? UnlistedText : error->text;
}

}  // namespace kpt
