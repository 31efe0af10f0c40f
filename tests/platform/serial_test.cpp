/*
 * Runs the serial port against a pseudo-terminal: the test holds the master side as the radio, and
 * OpenSerialDevice opens the other side by name. Receive drains the port and ReceiveAtRadio the
 * master, both retrying until enough bytes have come, so that tests can compare whole streams in
 * either direction. The plain tests at the end cover the decoding of marked input and the
 * acknowledge byte.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>

#include "platform/descriptor.h"
#include "platform/host.h"
#include "platform/marked_input.h"
#include "platform/serial_device.h"
#include "support/eventually.h"
#include "support/scoped_variable.h"
#include "support/scratch_directory.h"

namespace kpt::platform {
namespace {

using namespace std::string_view_literals;
using test::Eventually;
using test::ScopedVariable;

// A port on a pseudo-terminal whose other side plays the radio.
class Serial : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(unlockpt(radio.Number()), 0);
    device = ptsname(radio.Number());
    port = OpenSerialDevice(device).port;
    ASSERT_TRUE(port);
  }

  std::string Receive(std::size_t count) {
    std::string bytes;
    EXPECT_TRUE(Eventually([&] {
      // Drains until the result is no longer Ok, so more than count bytes may come back and a
      // surplus shows up in the comparison.
      for (SerialInput input; (input = port->Read()).result == SerialResult::Ok;) bytes += input.byte;
      return bytes.size() >= count;
    }));
    return bytes;
  }

  std::string ReceiveAtRadio(std::size_t count) {
    std::string bytes;
    EXPECT_TRUE(Eventually([&] {
      // The result is dropped. The call gives the port its only turn in this loop, in which queued
      // output can move on.
      port->HasInput();
      for (char byte = 0; read(radio.Number(), &byte, 1) == 1;) bytes += byte;
      return bytes.size() >= count;
    }));
    return bytes;
  }

  Descriptor radio = Descriptor::Open("/dev/ptmx", O_RDWR | O_NONBLOCK);
  std::string device;
  std::unique_ptr<SerialPort> port;
};

TEST_F(Serial, CarriesEveryByteUnchangedAt4800Baud8N1) {
  termios line{};
  ASSERT_EQ(tcgetattr(port->PollDescriptor(), &line), 0);
  EXPECT_EQ(cfgetospeed(&line), B4800);
  EXPECT_EQ(line.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), CS8);

  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(port->Read().result, SerialResult::InputQueueEmpty);
  // Sent twice so that FF is followed by 00 at the seam. That pair also begins an error mark and
  // must not be taken for one.
  ASSERT_FALSE(radio.WriteAll(all + all));
  EXPECT_EQ(Receive(512), all + all);
  EXPECT_EQ(port->Write(all), SerialResult::Ok);
  EXPECT_EQ(ReceiveAtRadio(256), all);
}

TEST_F(Serial, QueuesOutputForAStalledLineAndLosesNone) {
  std::string sent;
  // Once output is queued, goes on to the next multiple of 64, so blocks are also offered to a
  // queue already in use. A refused block must not reach the radio even in part, as sent leaves it
  // out.
  for (int i = 0; !port->HasQueuedOutput() || i % 64 != 0; ++i) {
    const std::string block(1000, static_cast<char>('a' + i % 26));
    if (port->Write(block) == SerialResult::Ok) sent += block;
  }
  EXPECT_EQ(port->Write(std::string(SerialPort::QueueSize + 1, 'x')), SerialResult::OutputQueueFull);
  EXPECT_EQ(ReceiveAtRadio(sent.size()), sent);
  EXPECT_FALSE(port->HasQueuedOutput());
}

TEST_F(Serial, DiscardsInputThatWasAlreadyFetched) {
  ASSERT_FALSE(radio.WriteAll("stale"));
  // Makes sure input has arrived; discarding earlier would prove nothing.
  ASSERT_TRUE(Eventually([&] { return port->HasInput(); }));
  EXPECT_EQ(port->DiscardInput(), SerialResult::Ok);
  ASSERT_FALSE(radio.WriteAll(">"));
  EXPECT_EQ(Receive(1), ">");
}

TEST_F(Serial, AHangUpIsAnErrorAndLeavesNothingToSpinOn) {
  radio.Close();
  EXPECT_EQ(port->Read().result, SerialResult::NotOpen);
  // poll skips a negative descriptor, so the hang-up cannot wake a polling loop over and over.
  EXPECT_LT(port->PollDescriptor(), 0);
  EXPECT_EQ(port->Write("r00\r"), SerialResult::NotOpen);
  EXPECT_FALSE(port->HasQueuedOutput());
  EXPECT_EQ(port->DiscardInput(), SerialResult::NotOpen);
}

TEST_F(Serial, BusyMissingAndUnfitPortsEachHaveTheirResult) {
  const ScopedVariable first("KPT_COM1", device);
  const ScopedVariable second("KPT_COM2", "/dev/no-such-port");
  const auto host = MakeSystemHost();
  // The fixture's port holds the device until the reset below.
  EXPECT_EQ(host->OpenSerialPort(1).result, SerialResult::AlreadyOpened);
  EXPECT_EQ(host->OpenSerialPort(2).result, SerialResult::NotFound);
  EXPECT_EQ(host->OpenSerialPort(3).result, SerialResult::InvalidPort);
  EXPECT_EQ(OpenSerialDevice("/dev/null").result, SerialResult::InvalidPort);
  port.reset();
  EXPECT_EQ(host->OpenSerialPort(1).result, SerialResult::Ok);
}

TEST_F(Serial, FindsTheComPortBehindALink) {
  const test::ScratchDirectory directory;
  const ScopedVariable second("KPT_COM2", device);
  std::filesystem::create_symlink(device, directory.PathOf("mouse"));
  EXPECT_EQ(ComPortOf(directory.PathOf("mouse")), 2);
  EXPECT_EQ(ComPortOf(directory.PathOf("absent")), 0);
  EXPECT_EQ(ComPortOf("/dev/null"), 0);
}

TEST(MarkedInput, ReportsALineErrorWhoseMarkArrivesInPieces) {
  MarkedInput input;
  input.Add("\xFF");
  // The mark is FF, 00 and the bad byte, here FF again. The literal needs sv because a plain C
  // string would end at the zero.
  input.Add("\0"sv);
  EXPECT_TRUE(input.Empty());
  input.Add("\xFF>");
  EXPECT_EQ(input.Take().result, SerialResult::LineError);
  const SerialInput next = input.Take();
  EXPECT_EQ(next.result, SerialResult::Ok);
  EXPECT_EQ(next.byte, '>');
}

TEST(RadioAcknowledgement, TakesExactlyTwoHexadecimalDigits) {
  // Text other than two hex digits gives 6. "-1" has the right length but a sign, which an
  // ordinary number parser would accept.
  const std::pair<const char*, char> cases[] = {{"", 6},  {"2a", '*'}, {"FF", '\xFF'}, {"00", 0},
                                                {"7", 6}, {"123", 6},  {"1G", 6},      {"-1", 6}};
  for (const auto& [text, byte] : cases) {
    const ScopedVariable variable("KPT_RADIO_ACK", text);
    EXPECT_EQ(RadioAcknowledgement(), byte) << text;
  }
}

}  // namespace
}  // namespace kpt::platform
