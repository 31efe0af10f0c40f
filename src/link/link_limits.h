#pragma once

namespace kpt {

// What a program does with a reply that is longer than it can hold.
enum class LongReply {
  Cut,      // The excess is dropped, and the damaged last record passes.
  Refused,  // The exchange fails.
};

struct LinkLimits {
  int bufferSize = 4096;  // The port's queues and one message, on the link and in a data file.
  int replySize = 4096;   // The characters of a reply that can be held.
  LongReply longReply = LongReply::Cut;
};

}  // namespace kpt
