// Reads or programs the demo radio over a line on which any reply may turn into any other.
#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "link/dv_link.h"
#include "link/wn_radio.h"
#include "simulated_radio/radio.h"
#include "simulated_radio/records.h"
#include "support/desktop_bench.h"

namespace kpt::fuzz {
namespace {

using platform::SerialResult;

constexpr int MostRetries = 4;
// Turns an exchange that would go on for ever into a breach, so that the run ends.
constexpr std::size_t MostExchanges = 20'000;

// Lets a number of replies pass, spoils one, and so on until the input is used up.
class SpoilingPort final : public platform::SerialPort {
 public:
  // Members are initialised in the order of their declaration, so input_ must stay ahead of
  // toPass_, which takes its first byte.
  SpoilingPort(const sim::Contents& contents, Input input) : radio_(contents), input_(input), toPass_(input_.Byte()) {}

  SerialResult Write(std::string_view bytes) override {
    Require(radio_.Exchanges().size() < MostExchanges, "the exchanges have no end");
    std::string reply = radio_.Receive(bytes);
    // With a first byte of 2, two replies pass and the third is spoiled. If the byte read after
    // that is 0, the same reply is spoiled once more.
    while (!input_.IsEmpty() && toPass_ == 0) {
      Spoil(reply);
      toPass_ = input_.Byte();
    }
    // This may fall below 0 once the input is used up, which does not matter, as the loop then no
    // longer looks at it.
    --toPass_;
    arrived_.append(reply);
    return SerialResult::Ok;
  }

  platform::SerialInput Read() override {
    // The error is told once and ahead of any byte. The reply that it came with is left whole and
    // can be read after it.
    if (std::exchange(lineError_, false)) return {.result = SerialResult::LineError};
    if (!HasInput()) return {.result = SerialResult::InputQueueEmpty};
    return {.byte = arrived_[read_++]};
  }

  SerialResult DiscardInput() override {
    read_ = arrived_.size();
    return SerialResult::Ok;
  }

  bool HasInput() override { return lineError_ || read_ < arrived_.size(); }

 private:
  void Spoil(std::string& reply) {
    enum Kind { AnyDamage, ForgedItem, ForgedList, LineError, Kinds };

    const int kind = input_.Below(Kinds);
    if (kind == AnyDamage) return Damage(reply, input_);
    lineError_ = kind == LineError;
    if (lineError_) return;
    // A forged item takes its number from the input, and a forged list has none. The data of both
    // is wrapped by sim::Message, so it arrives in the form of a real reply.
    const std::optional<int> item = kind == ForgedItem ? std::optional<int>(input_.Byte()) : std::nullopt;
    const std::string_view data = input_.Counted();
    reply = sim::Message(item, {data.begin(), data.end()}) + sim::Prompt;
  }

  sim::Radio radio_;
  Input input_;
  int toPass_;
  std::string arrived_;
  std::size_t read_ = 0;
  bool lineError_ = false;
};

}  // namespace

void LinkReplies(const Subject& subject, Input input) {
  const Operation operation = input.Flag() ? Operation::Program : Operation::Read;
  test::DesktopBench desktop(subject.product.layouts);
  desktop.host.openSerialPort = [&](int /*comPort*/) {
    // The port gets a copy of the input, so a port that is opened again starts from the same bytes
    // and the same radio contents.
    return platform::OpenedSerialPort{.port = std::make_unique<SpoilingPort>(subject.radio, input)};
  };
  desktop.events.Add(std::make_unique<DV_LINK>(desktop.host, desktop.events, subject.product.link));
  desktop.events.Add(std::make_unique<MessageWatch>(desktop.windows));
  Database database(subject.product.database, desktop.services.program, desktop.services.messages);
  subject.Fill(database);
  const auto before = ContentsOf(database.GetFields());

  const kit::WindowId window =
      desktop.windows.Add(std::make_unique<WN_RADIO>(desktop.services, database, operation)).Id();
  int retries = 0;
  bool done = false;
  desktop.display.SetIdleHook([&](const platform::WaitSet& wait) {
    const bool inMessage = desktop.windows.Top()->Id() != window;
    // While the radio window waits for a deadline, time is left to pass. Keys are pressed only
    // when nothing else would move the run on.
    if (!inMessage && wait.Deadline()) return false;
    done = desktop.display.Shows("Done");
    // Messages are confirmed without counting. Retry is accepted four times, and at the fifth
    // Escape closes the window, which ends RunUntil.
    const bool goesOn = inMessage || (desktop.display.Shows("Retry") && ++retries <= MostRetries);
    desktop.display.Press(goesOn ? kit::keys::Enter : kit::keys::Escape);
    return true;
  });
  desktop.windows.RunUntil([&] { return !desktop.windows.Find(window); });
  // Only a read that did not reach Done is held to the old contents.
  Require(done || operation == Operation::Program || ContentsOf(database.GetFields()) == before,
          "a read that failed changed the data");
}

}  // namespace kpt::fuzz
