/*
 * Tests the simulated radio behind two kinds of port. The in-process port runs on a manual clock,
 * so its timing can be checked exactly and without real waiting. The executable is started as a
 * process and reached through a serial device, so those tests poll until replies, links or
 * hang-ups show.
 */
#include <fcntl.h>
#include <gmock/gmock.h>

#include <csignal>

#include "platform/process.h"
#include "platform/serial_device.h"
#include "simulated_radio/in_process_port.h"
#include "support/eventually.h"
#include "support/scratch_directory.h"

namespace kpt::sim {
namespace {

using namespace std::chrono_literals;
using platform::SerialResult;

// Stops at the first result other than Ok, be it that nothing is waiting or that the port is gone.
std::string ReadWaiting(platform::SerialPort& port) {
  std::string bytes;
  for (auto input = port.Read(); input.result == SerialResult::Ok; input = port.Read()) bytes += input.byte;
  return bytes;
}

std::string Ask(platform::SerialPort& port, std::string_view request, std::size_t replySize) {
  std::string reply;
  port.Write(request);
  // A reply may come in pieces, so each try adds what has arrived. Bytes beyond the expected size
  // are kept, and the caller's comparison then fails.
  EXPECT_TRUE(test::Eventually([&] { return (reply += ReadWaiting(port)).size() >= replySize; }));
  return reply;
}

TEST(InProcessPort, TakesAsLongAsTheWire) {
  platform::ManualClock clock;
  Radio radio;
  // Given to the radio before the port exists, so it takes no part in the measured time.
  radio.Receive("^#");
  const auto port = OpenPort(radio, clock, Pace::Baud4800).port;

  const platform::TimePoint start = clock.Now();
  port->Write("s\r");
  std::string reply;
  while (true) {
    platform::WaitSet wait;
    port->PrepareWait(wait);
    const auto deadline = wait.Deadline();
    if (!deadline) break;
    // The clock jumps exactly to the next deadline, and each jump must release one byte. Without a
    // deadline nothing more is on its way.
    clock.Advance(*deadline - clock.Now());
    const std::string arrived = ReadWaiting(*port);
    ASSERT_EQ(arrived.size(), 1U);
    reply += arrived;
  }
  EXPECT_EQ(reply, "30303030\r>");
  // Two bytes out and ten back, at 10 bits each, are 120 bits, and 120 / 4800 s is 25 ms.
  EXPECT_EQ(std::chrono::round<std::chrono::microseconds>(clock.Now() - start), 25ms);  // 120 bits.
  EXPECT_EQ(WireTime({radio.Exchanges().back()}), clock.Now() - start);
}

TEST(InProcessPort, IsUnpluggedByAHangUp) {
  const platform::ManualClock clock;
  Radio radio;
  radio.SetFault(Fault{.kind = FaultKind::HangUp});
  const auto port = OpenPort(radio, clock).port;
  // The write that sets off the fault still succeeds; the loss shows from the next call on.
  EXPECT_EQ(port->Write("^"), SerialResult::Ok);
  EXPECT_EQ(port->Read().result, SerialResult::NotOpen);
  EXPECT_EQ(port->Write("^"), SerialResult::NotOpen);
  EXPECT_EQ(OpenPort(radio, clock).result, SerialResult::NotFound);
}

TEST(RadioExecutable, ServesOneUserAfterAnotherAndDumpsWhatWasWritten) {
  const test::ScratchDirectory directory;
  const std::string link = directory.PathOf("com");
  platform::Process radio({RADIO_SIM, "--paced", "--link", link, "--dump", directory.PathOf("after"), "--fault",
                           "hang-up:8", directory.Write("before", "5: 0A 0B 0C\n6: 01")},
                          {}, platform::Descriptor::Open("/dev/null", O_WRONLY));
  // The link is the sign that the device can be opened.
  ASSERT_TRUE(test::Eventually([&] { return directory.Has("com"); }));

  auto port = platform::OpenSerialDevice(link).port;
  ASSERT_TRUE(port);
  EXPECT_EQ(Ask(*port, "^#b\rw05000102F8\re\r", 6), "\x06\r>>>>");
  // Closing the port ends the first user's turn. The second one must then read back the record
  // that the first one wrote.
  port.reset();
  port = platform::OpenSerialDevice(link).port;
  ASSERT_TRUE(port);
  EXPECT_EQ(Ask(*port, "^#r05\r", 15), "\x06\r>05000102F8\r>");
  port->Write("s\r");
  EXPECT_TRUE(test::Eventually([&] { return port->Read().result == SerialResult::NotOpen; }));

  radio.Signal(SIGTERM);
  radio.Wait();
  EXPECT_EQ(radio.ExitStatus(), 0);
  // Item 5 had three bytes and now has the one written, while item 6 is as it was loaded.
  EXPECT_EQ(ParseContents(directory.Read("after")).databases.front(), (Items{{5, {0x02}}, {6, {0x01}}}));
  // The link "com" must be gone once the process has ended.
  EXPECT_THAT(directory.Names(), testing::ElementsAre("after", "before"));
}

TEST(RadioExecutable, RunsACommandAndEndsWithIt) {
  const test::ScratchDirectory directory;
  platform::Process radio({RADIO_SIM, directory.Write("radio", ""), "--", "sh", "-c", "test -c $KPT_COM1 && exit 7"},
                          {}, {});
  radio.Wait();
  // The 7 comes from the command after "--", whose status the executable passes on as its own.
  EXPECT_EQ(radio.ExitStatus(), 7);
}

}  // namespace
}  // namespace kpt::sim
