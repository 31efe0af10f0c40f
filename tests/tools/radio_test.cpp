/*
 * Sends request strings to a simulated radio and compares its exact replies, from the handshake
 * through reading, choosing a database and writing to injected faults. AwakeRadio supplies the
 * later tests with a radio past the handshake, because commands get no answer before it. The radio
 * keeps its state between calls, so the order of requests within a test matters.
 */
#include "simulated_radio/radio.h"

#include <gmock/gmock.h>

namespace kpt::sim {
namespace {

using testing::ElementsAre;

Radio AwakeRadio() {
  // Item 200 has 33 bytes, one more than a record carries, so reading it takes two records.
  Radio radio({.databases = {{{5, {0x0A, 0x0B, 0x0C}}, {200, Bytes(33, 0x01)}}, {{7, {0xFF}}}}});
  radio.Receive("^#");
  return radio;
}

TEST(SimulatedRadio, AnswersCommandsOnlyAfterTheHandshake) {
  Radio radio;
  EXPECT_EQ(radio.Receive("s\r#\r"), "");
  // The ^ is answered with ASCII ACK even after an unfinished command, but commands stay
  // unanswered until # follows.
  EXPECT_EQ(radio.Receive("r0^"), "\x06");
  EXPECT_EQ(radio.Receive("s\r"), "");
  EXPECT_EQ(radio.Receive("#"), "\r>");
  EXPECT_EQ(radio.Receive("\r"), "\r>");
}

TEST(SimulatedRadio, Converses) {
  const std::string thirtyTwoOnes = "0101010101010101010101010101010101010101010101010101010101010101";
  // A record holds item, record number, length, data and a checksum that brings the byte sum to
  // zero modulo 256: 05+00+03+0A+0B+0C is 29 hex, hence D7. The steps build on each other: d02
  // changes what r07 finds, and writes are accepted between b and e.
  const std::vector<Exchange> script = {
      {"r00\r", "0000054B37313530E3\r000104303237332F\r0002043035303431\r0003020800F3\r>"},
      {"s\r", "30303231\r>"},
      {"l\r", "000205C831\r>"},
      {"r05\r", "0500030A0B0CD7\r>"},
      {"rC8\r", "C80020" + thirtyTwoOnes + "F8\rC801010135\r>"},
      {"r07\r", ">"},
      {"d03\r", "{C11}\r>"},
      {"d02\r", ">"},
      {"r07\r", "070001FFF9\r>"},
      {"q\r", "{C01}\r>"},
      {"rc8\r", "{C05}\r>"},
      {"w0500030A0B0CD7\r", "{C03}\r>"},  // Not in programming mode.
      {"b\r", ">"},
      {"w0500030A0B0CD8\r", "{C02}\r>"},
      {"w0500020A0B0CD8\r", "{C05}\r>"},
      {"w00000101FE\r", "{C07}\r>"},
      {"w05010101F8\r", "{C03}\r>"},  // No first record.
      {"w0500030A0B0CD7\r", ">"},
      {"w06010101F7\r", "{C03}\r>"},  // Another item.
      {"w05020101F7\r", "{C03}\r>"},  // A record is missing.
      {"w05010101F8\r", ">"},
      {"r05\r", "0500040A0B0C01D5\r>"},
      {"w05000102F8\r", ">"},
      {"e\r", ">"},
      {"w05000103F7\r", "{C03}\r>"},
  };
  Radio radio = AwakeRadio();
  for (const Exchange& exchange : script) {
    EXPECT_EQ(radio.Receive(exchange.request), exchange.reply) << exchange.request;
    EXPECT_EQ(radio.Exchanges().back(), exchange);
  }
  // Records 00 and 01 of item 5 count as one write. A later record 00 starts a new write and
  // replaces the whole item.
  EXPECT_THAT(radio.Writes(), ElementsAre(Write{2, 5, {0x0A, 0x0B, 0x0C, 0x01}}, Write{2, 5, {0x02}}));
  EXPECT_EQ(radio.Database(2), (Items{{5, {0x02}}, {7, {0xFF}}}));
  EXPECT_EQ(radio.Database(1), AwakeRadio().Database(1));
}

TEST(SimulatedRadio, SpoilsTheChosenExchangeOnly) {
  struct Case {
    std::string fault;
    std::string request;
    std::string reply;
    bool written = false;
  };
  const std::string write = "w05000102F8\r";
  // Silence and noise spoil the reply after the write has been made, whereas a damaged or lost
  // request writes nothing. A reply of a single record survives lost-record.
  const std::vector<Case> cases = {
      {"error-tag:3", write, "{C03}\r>"},
      {"{X31}:3", "r05\r", "{X31}\r>"},
      {"damaged-digit:3", write, "{C02}\r>"},
      {"damaged-digit:3", "r05\r", "0500030A0B00D7\r>"},
      {"lost-record:3", write, ""},
      {"lost-record:3", "rC8\r", "C801010135\r>"},
      {"lost-record:3", "r05\r", "0500030A0B0CD7\r>"},
      {"silence:3", write, "", true},
      {"noise:3", write, "\xFF~?\x1B[2J\x9Bz>", true},
      {"over-long:3", "r05\r", "0500030A0B0CD7\r" + std::string(4200, ' ') + ">"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.fault + " " + each.request);
    Radio radio = AwakeRadio();
    radio.SetFault(ParseFault(each.fault));
    EXPECT_EQ(radio.Receive("b\r"), ">");
    EXPECT_EQ(radio.Receive(each.request), each.reply);
    EXPECT_EQ(!radio.Writes().empty(), each.written);
    EXPECT_EQ(radio.Receive("e\r"), ">");
  }
}

TEST(SimulatedRadio, SomeFaultsLast) {
  for (const char* const fault : {"silence:3+", "hang-up:3"}) {
    Radio radio = AwakeRadio();
    radio.SetFault(ParseFault(fault));
    EXPECT_EQ(radio.Receive("b\r"), ">");
    // Not even the ^ of a new handshake is answered.
    EXPECT_EQ(radio.Receive("s\rl\r^"), "") << fault;
  }
}

}  // namespace
}  // namespace kpt::sim
