/*
 * Runs the radio window and the serial link beneath it against a simulated radio, a device that
 * never stops sending, and a scripted line. Time is that of the display's own clock, so long
 * timeouts cost no real waiting. Workshop joins window, link, radio and database, and its idle
 * hook plays the user. LinkBench has the link alone and releases one prepared answer for each
 * write. The tests compare the requests on the line, the messages shown and the values left in the
 * fields or the radio.
 */
#include <gmock/gmock.h>

#include <deque>
#include <regex>

#include "kit/memory_display.h"
#include "link/dv_link.h"
#include "link/wn_radio.h"
#include "simulated_radio/in_process_port.h"
#include "support/fake_host.h"
#include "support/small_database.h"

namespace kpt::small {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Its 34 characters fill a first record of 32 bytes and go on into a second.
const std::string LongGreeting = "A GREETING THAT NEEDS TWO RECORDS!";

// Brings the text to the item's 40 bytes: a longer text is cut, and a shorter one is filled up
// with zero bytes.
Bytes GreetingItem(std::string text) {
  text.resize(40);
  return {text.begin(), text.end()};
}

// Item 1 is the squelch, 77 in the first database and 88 in the second, and item 9 is the serial
// number. The second database has nothing but its squelch, which shows whether a read leaves old
// values behind.
sim::Contents UsualRadio() {
  const sim::Items items{{1, {77}}, {2, GreetingItem(LongGreeting)}, {3, {0x80}}, {9, {0x12, 0x34}}};
  return {.product = "R1", .version = "0200", .databases = {items, {{1, {88}}}}};
}

// A Radio Window wired to a radio, and a user who acknowledges every message.
class Workshop {
 public:
  explicit Workshop(sim::Contents contents = UsualRadio(), sim::Quirks quirks = {}, LinkLimits limits = {})
      : radio(std::move(contents), std::move(quirks)) {
    // Called when the link opens its port and not before, so a test may still set pace after
    // building the Workshop, or put another function in this one's place.
    host.openSerialPort = [this](int /*comPort*/) { return sim::OpenPort(radio, display.Clock(), pace); };
    events.Add(std::make_unique<DV_LINK>(host, events, limits));
    display.SetIdleHook([this](const platform::WaitSet& wait) { return Idle(wait); });
  }

  // Runs until the window is at rest, and closes it. Tells whether it was done.
  bool Run(Operation operation, int retries = 0) {
    retries_ = retries;
    done_ = false;
    // Keeps the window's id and not a reference, since the window is destroyed when it closes. The
    // loop below ends once the manager no longer finds that id.
    window_ = windows.Add(std::make_unique<WN_RADIO>(services, database, operation)).Id();
    windows.RunUntil([this] { return !windows.Find(window_); });
    return done_;
  }

  std::vector<std::string> Requests() const {
    std::vector<std::string> requests;
    for (const sim::Exchange& exchange : radio.Exchanges()) requests.push_back(exchange.request);
    return requests;
  }

  sim::Radio radio;
  sim::Pace pace = sim::Pace::Instant;
  // Asked while the window waits for a deadline. An answer of true makes Idle press Escape. Some
  // tests return false throughout and use it to act in the middle of a run.
  std::function<bool()> cancelWhen = [] { return false; };
  test::FakeHost host;
  kit::MemoryDisplay display;
  kit::EventManager events{display, display.Clock()};
  kit::WindowManager windows{display, events};
  Services services{host, windows};
  DatabaseDefinition definition = Definition();
  Database database{definition, services.program, services.messages};
  FI_LIST& db = database.GetFields();
  std::vector<std::string> messages;

 private:
  bool Idle(const platform::WaitSet& wait) {
    // Another window on top is a message box. Its text is noted with runs of white space made into
    // one blank, so that tests need not know how it was wrapped, and Enter acknowledges it.
    if (windows.Top()->Id() != window_) {
      std::string text;
      for (const kit::Object* object : windows.Top()->Descendants()) text += object->PrintedText() + ' ';
      messages.push_back(std::regex_replace(text, std::regex("\\s+"), " "));
      display.Press(kit::keys::Enter);
    } else if (wait.Deadline() && !cancelWhen()) {
      // A deadline means that the link is still at work. False says that no key was pressed, so
      // the wait goes on.
      return false;
    } else if (display.Shows("Retry") && retries_-- > 0) {
      // The count goes down only when Retry is showing, since the left side is tested first.
      display.Press(kit::keys::Enter);
    } else {
      // Reached at rest with no retry left, or on a cancel. The outcome has to be read from the
      // screen before Escape closes the window.
      done_ = display.Shows("Done");
      display.Press(kit::keys::Escape);
    }
    return true;
  }

  kit::WindowId window_{};
  int retries_ = 0;
  bool done_ = false;
};

TEST(RadioWindow, ReadsEveryItemOfTheList) {
  Workshop shop;
  ASSERT_TRUE(shop.Run(Operation::Read));
  // The first three requests wake the radio, and r00 comes before the database is selected with
  // d01. Then come s for the size and l for the list of items, and one read for each item listed.
  EXPECT_THAT(shop.Requests(),
              ElementsAre("^", "#", "\r", "r00\r", "d01\r", "s\r", "l\r", "r01\r", "r02\r", "r03\r", "r09\r"));
  EXPECT_EQ(shop.db[greeting].GetValue(), LongGreeting);
  EXPECT_EQ(shop.db[serialNumber].GetValue(), 0x1234);
  EXPECT_THAT(shop.messages, IsEmpty());
}

TEST(RadioWindow, AReadKeepsTheChosenDatabaseAndNothingOfTheRadioBefore) {
  Workshop shop;
  shop.Run(Operation::Read);
  shop.db[chosenDatabase].SetValue(2);
  ASSERT_TRUE(shop.Run(Operation::Read));
  EXPECT_EQ(shop.db[squelch].GetValue(), 88);
  // The second database has no greeting, so the field goes back to its initial HI and does not
  // keep the text of the first read.
  EXPECT_EQ(shop.db[greeting].GetValue(), "HI");
  EXPECT_EQ(shop.db[chosenDatabase].GetValue(), 2);
}

TEST(RadioWindow, ProgramsInTheRadiosVersionAndReadsItsOwnItemsBack) {
  sim::Contents older = UsualRadio();
  older.version = "0100";
  Workshop shop(older);
  ASSERT_TRUE(shop.Run(Operation::Program));
  // A write holds item, record number, byte count, data and checksum in hexadecimal. In 01 00 01
  // 05 the bytes add up to 07, and F9 brings the sum to 100. The greeting's 40 bytes go out as 20
  // hex, or 32, and then 08. With this version no d01 is sent and item 3 is left out, and item 9
  // is read back but not written.
  EXPECT_THAT(shop.Requests(), ElementsAre("^", "#", "\r", "r00\r", "b\r", "w01000105F9\r",
                                           "w0200204849" + std::string(60, '0') + "4D\r",
                                           "w020108" + std::string(16, '0') + "F5\r", "e\r", "r09\r"));
  EXPECT_EQ(shop.db[serialNumber].GetValue(), 0x1234);
}

TEST(RadioWindow, StopsWithAMessageAndUnchangedFields) {
  const struct {
    std::string version;
    int database;
    sim::Quirks quirks;
    std::string_view message;
  } cases[] = {
      {"0201", 1, {}, "The Radio Type and Database version are incorrect"},
      {"0100", 2, {}, "Radio does not support multiple databases."},
      {"0200", 3, {}, "This radio contains 2 databases."},
      {"0200", 1, {.size = "1001"}, "SYSTEM_ERROR! The size of the largest item"},
      {"0200", 1, {.size = "12345"}, "Unusual Database Size"},
      {"0200", 1, {.itemList = Bytes{}}, "WARNING! No items in Radio Database"},
      {"0200", 1, {.acknowledgement = 'x'}, "Timeout, check connections."},
  };
  for (const auto& [version, database, quirks, message] : cases) {
    sim::Contents contents = UsualRadio();
    contents.version = version;
    Workshop shop(contents, quirks);
    shop.db[chosenDatabase].SetValue(database);
    shop.Run(Operation::Read);
    EXPECT_THAT(shop.messages, AllOf(Not(IsEmpty()), Each(HasSubstr(message))));
    // The squelch starts at 5 and the radio holds 77, so a 5 shows that nothing was taken over
    // from a read that stopped.
    EXPECT_EQ(shop.db[squelch].GetValue(), 5) << message;
  }
}

TEST(RadioWindow, NeverOpensTheMousesPortAndReportsAMissingOne) {
  Workshop shop;
  shop.host.mouseComPort = 1;
  EXPECT_FALSE(shop.Run(Operation::Read));
  shop.host.mouseComPort = 0;
  shop.host.openSerialPort = nullptr;
  // The one retry accounts for two of the messages: the first try finds no port, and the second
  // reports that none is open. The COM1 message comes from the run before.
  EXPECT_FALSE(shop.Run(Operation::Read, 1));
  EXPECT_THAT(shop.messages, ElementsAre(HasSubstr("COM1 is already in use"), HasSubstr("Port not found."),
                                         HasSubstr("Port not open.")));
  EXPECT_THAT(shop.Requests(), IsEmpty());
}

TEST(RadioWindow, AListMayRepeatANumberOrNameItemZero) {
  // Neither the second 1 nor the 0 may keep the read from getting to item 9, the last in the list.
  Workshop shop(UsualRadio(), {.itemList = Bytes{1, 0, 1, 9}});
  ASSERT_TRUE(shop.Run(Operation::Read));
  EXPECT_EQ(shop.db[serialNumber].GetValue(), 0x1234);
}

TEST(RadioWindow, ErrorTagsAreRetriedThreeTimesOrReportedAtOnce) {
  const struct {
    std::string tag;
    std::vector<std::string> requests;
    std::string_view message;
  } cases[] = {
      {"{C02}", {"d01\r", "d01\r", "d01\r", "d01\r"}, "C02. Checksum error."},
      {"{C11}", {"d01\r"}, "C11. Invalid Database Number"},
      {"{X32}", {"d01\r", "\r"}, "X32. The Database for this Radio is corrupted."},
      {"{X31}", {"d01\r", "\r"}, "X31. The ESN for this Radio is corrupted."},
  };
  for (const auto& [tag, requests, message] : cases) {
    Workshop shop;
    // Exchanges count from 0: the three that wake the radio, then r00, so 4 is the selection of
    // the database. The comparison below leaves out the same four. A checksum error shows four
    // requests, the first and three retries, while the other tags show one d01.
    shop.radio.SetFault(sim::Fault{.exchange = 4, .persistent = true, .tag = tag});
    EXPECT_FALSE(shop.Run(Operation::Program));
    const std::vector<std::string> all = shop.Requests();
    EXPECT_EQ(std::vector(all.begin() + 4, all.end()), requests);
    EXPECT_THAT(shop.messages, AllOf(Not(IsEmpty()), Each(HasSubstr(message))));
  }
}

TEST(RadioWindow, RetryAfterTheReportGivesThreeMoreTries) {
  Workshop shop;
  shop.radio.SetFault(sim::Fault{.exchange = 4, .persistent = true, .tag = "{C02}"});
  EXPECT_FALSE(shop.Run(Operation::Program, 1));
  const std::vector<std::string> all = shop.Requests();
  // Four tries come before the first report and three after Retry, which makes seven.
  EXPECT_EQ(std::vector(all.begin() + 4, all.end()), std::vector<std::string>(7, "d01\r"));
  EXPECT_THAT(shop.messages, ElementsAre(HasSubstr("C02. Checksum error."), HasSubstr("C02. Checksum error.")));
}

TEST(RadioWindow, ADatabaseThatIsFoundDamagedWhenSelectedCanBeProgrammed) {
  Workshop shop;
  shop.radio.SetFault(sim::Fault{.exchange = 4, .tag = "{X32}"});
  ASSERT_TRUE(shop.Run(Operation::Program));
  const std::vector<std::string> all = shop.Requests();
  // The tag comes back once and is reported, yet the run goes on to b, the start of programming,
  // without a Retry.
  EXPECT_THAT(std::vector(all.begin() + 4, all.begin() + 7), ElementsAre("d01\r", "\r", "b\r"));
  EXPECT_THAT(shop.messages, ElementsAre(HasSubstr("X32.")));
}

TEST(RadioWindow, ASecondReplyToARepeatedRequestDoesNotPassForTheNextItem) {
  Workshop shop;
  shop.pace = sim::Pace::Baud4800;
  shop.radio.SetFault(sim::Fault{.exchange = 9, .tag = "?>030001807C"});  // Noise like a prompt, and then item 3.
  ASSERT_TRUE(shop.Run(Operation::Read));
  // The prompt within the noise ends the first try, and the record behind it can answer the
  // repeat. The reply to the repeat itself may then still be on its way when r09 is asked, and
  // must not be taken for the serial number.
  EXPECT_EQ(std::ranges::count(shop.Requests(), "r03\r"), 2);
  EXPECT_EQ(shop.db[serialNumber].GetValue(), 0x1234);
}

TEST(RadioWindow, WaitsForNothingButTheWireAndTheRadiosStart) {
  for (const Operation operation : {Operation::Read, Operation::Program}) {
    Workshop shop;
    shop.pace = sim::Pace::Baud4800;
    const platform::TimePoint start = shop.events.Now();
    ASSERT_TRUE(shop.Run(operation));
    // Both sides are in simulated time. Apart from 1001 ms for the radio's start, the run may take
    // no longer than the bytes need on the wire.
    EXPECT_LE(shop.events.Now() - start - 1001ms, sim::WireTime(shop.radio.Exchanges()));
  }
}

TEST(RadioWindow, AnOverLongReplyIsCutOrRefusedAndExcusesNoOther) {
  Workshop refusing(UsualRadio(), {}, {.bufferSize = 2048, .replySize = 2048, .longReply = LongReply::Refused});
  refusing.pace = sim::Pace::Baud4800;
  // Exchange 7 is r01, the read of the squelch. Its reply is refused and reported, and the one
  // Retry then brings the right value.
  refusing.radio.SetFault(sim::Fault{sim::FaultKind::OverLong, 7});
  EXPECT_TRUE(refusing.Run(Operation::Read, 1));
  EXPECT_THAT(refusing.messages, ElementsAre(HasSubstr("C08. Record too long")));
  EXPECT_EQ(refusing.db[squelch].GetValue(), 77);

  Workshop cutting;
  cutting.radio.SetFault(sim::Fault{sim::FaultKind::OverLong, 5});
  cutting.cancelWhen = [&cutting] {
    // Used as a hook, not to cancel: once the overlong reply to s, exchange 5, is under way, it
    // sets a damaged digit for r01, exchange 7. That reply must be checked and asked for again,
    // although an earlier one was cut.
    if (cutting.radio.Exchanges().size() > 5) cutting.radio.SetFault(sim::Fault{sim::FaultKind::DamagedDigit, 7});
    return false;
  };
  cutting.pace = sim::Pace::Baud4800;
  EXPECT_TRUE(cutting.Run(Operation::Read));
  EXPECT_EQ(std::ranges::count(cutting.Requests(), "r01\r"), 2);
  EXPECT_EQ(cutting.db[squelch].GetValue(), 77);
}

// The link alone, awake and with the radio in programming mode, and what it answers to one item written.
kit::Event WriteOne(sim::Radio& radio, LinkLimits limits, const RI_ITEM& item) {
  test::FakeHost host;
  kit::MemoryDisplay display;
  host.openSerialPort = [&](int /*comPort*/) { return sim::OpenPort(radio, display.Clock()); };
  kit::EventManager events{display, display.Clock()};
  events.Add(std::make_unique<DV_LINK>(host, events, limits));
  for (const kit::Event& command : {kit::Event{.code = EV_LINK_OPEN, .raw = 1}, {.code = EV_LINK_ENTER_PROGRAMMING}}) {
    events.Send(DV_TYPE_LINK, command);
    // Takes the result of one command before the next is sent, so that the last Get returns the
    // answer to the write.
    EXPECT_EQ(events.Get().code, EV_LINK_REPLY);
  }
  events.Send(DV_TYPE_LINK, {.code = EV_LINK_WRITE_ITEM, .data = item});
  return events.Get();
}

TEST(Link, WritesNoItemThatWouldFillItsBuffer) {
  const LinkLimits small{.bufferSize = 2048, .replySize = 2048, .longReply = LongReply::Refused};
  const struct {
    LinkLimits limits;
    int size;
    bool written;
  } cases[] = {{small, 2047, true}, {small, 2048, false}, {{}, 4095, true}, {{}, 4096, false}};
  // An item must be smaller than the buffer: 2047 bytes go into 2048, and 2048 do not. Written
  // items travel in records of 32 bytes, so 2047 bytes take (2047 + 31) / 32 = 64 exchanges after
  // the four that open the link and enter programming.
  for (const auto& [limits, size, written] : cases) {
    SCOPED_TRACE(size);
    sim::Radio radio(UsualRadio());
    const Bytes bytes(static_cast<std::size_t>(size), 0x5A);
    const kit::Event result = WriteOne(radio, limits, RI_ITEM(7, bytes));
    if (written) {
      EXPECT_EQ(result.code, EV_LINK_REPLY);
      EXPECT_EQ(std::any_cast<const IO_MSG&>(result.data).request, RQ_WRITE_ITEM);
      EXPECT_EQ(radio.Database().at(7), bytes);
      EXPECT_EQ(radio.Exchanges().size(), 4 + (size + 31) / 32);
    } else {
      EXPECT_EQ(result.code, EV_LINK_ERROR);
      EXPECT_EQ(result.text, "SYSTEM_ERROR! buffer overflow: IO_MSG, Please report this error.");
      // The item is refused before any part of it is sent, so the radio sees no more than the four
      // exchanges before it.
      EXPECT_EQ(radio.Exchanges().size(), 4);
    }
  }
}

// A device that never stops sending, after its first words.
class Babbler final : public platform::SerialPort {
 public:
  Babbler(const platform::Clock& clock, std::string first)
      : clock_(clock), next_(clock.Now()), text_(std::move(first)) {}

  platform::SerialInput Read() override {
    if (!HasInput()) return {.result = platform::SerialResult::InputQueueEmpty};
    // Counts on from when the byte was due and not from now, so a reader that comes late finds the
    // bytes that have gathered meanwhile.
    next_ += sim::ByteTime;
    const char byte = sent_ < text_.size() ? text_[sent_] : 'z';
    ++sent_;
    return {.byte = byte};
  }
  platform::SerialResult Write(std::string_view /*bytes*/) override { return platform::SerialResult::Ok; }
  // Has no effect on next_ or sent_, so the flow goes on whatever the link discards.
  platform::SerialResult DiscardInput() override { return platform::SerialResult::Ok; }
  bool HasInput() override { return clock_.Now() >= next_; }
  // Without this deadline a wait would not know when the next byte is due.
  void PrepareWait(platform::WaitSet& wait) override { wait.AddDeadline(next_); }

 private:
  const platform::Clock& clock_;
  platform::TimePoint next_;
  std::string text_;
  std::size_t sent_ = 0;
};

TEST(RadioWindow, ALineThatNeverStopsTalkingEndsInAnError) {
  const LinkLimits refusing{.bufferSize = 2048, .replySize = 2048, .longReply = LongReply::Refused};
  const struct {
    std::string first;
    LinkLimits limits;
    std::vector<std::string_view> messages;
  } cases[] = {
      {"", {}, {"Timeout, check connections.", "Timeout, check connections."}},
      {"\x06", {}, {"C08. Record too long", "C08. Record too long"}},
      {"\x06", refusing, {"C08. Record too long", "C08. Record too long"}},
  };
  for (const auto& [first, limits, messages] : cases) {
    Workshop shop(UsualRadio(), {}, limits);
    shop.host.openSerialPort = [&shop, &first](int /*comPort*/) {
      return platform::OpenedSerialPort{.port = std::make_unique<Babbler>(shop.display.Clock(), first)};
    };
    const platform::TimePoint start = shop.events.Now();
    // Ends a run that would otherwise go on without end. Ten minutes of simulated time lie well
    // beyond the two allowed below, so a run stopped here fails the test.
    shop.cancelWhen = [&shop, start] { return shop.events.Now() - start > 10min; };
    EXPECT_FALSE(shop.Run(Operation::Read, 1));
    EXPECT_LT(shop.events.Now() - start, 2min);
    // One run and one Retry give two messages. Without the acknowledgement 06 the link times out
    // in spite of all the bytes, and with it the reply grows until it is too long.
    ASSERT_EQ(shop.messages.size(), messages.size()) << first.size();
    for (const std::size_t index : Indexes(messages.size()))
      EXPECT_THAT(shop.messages[index], HasSubstr(messages[index]));
  }
}

// A line whose far end answers each request with the next of its answers, and is silent once they run out.
struct ScriptedLine {
  std::deque<std::string> answers;
  std::string input;  // What has arrived and is not yet read.
  std::vector<std::string> written;
};

class ScriptedPort final : public platform::SerialPort {
 public:
  // The line belongs to the test and the port only refers to it, so what was written can still be
  // examined while the link owns the port. The line must outlive the port.
  explicit ScriptedPort(ScriptedLine& line) : line_(line) {}

  platform::SerialInput Read() override {
    if (line_.input.empty()) return {.result = platform::SerialResult::InputQueueEmpty};
    const char byte = line_.input.front();
    line_.input.erase(0, 1);
    return {.byte = byte};
  }
  platform::SerialResult Write(std::string_view bytes) override {
    line_.written.emplace_back(bytes);
    if (!line_.answers.empty()) {
      // The answer is there as soon as Write returns, with no time passing. One write takes one
      // answer, so a retry gets the next in the queue.
      line_.input += line_.answers.front();
      line_.answers.pop_front();
    }
    return platform::SerialResult::Ok;
  }
  platform::SerialResult DiscardInput() override {
    line_.input.clear();
    return platform::SerialResult::Ok;
  }
  bool HasInput() override { return !line_.input.empty(); }

 private:
  ScriptedLine& line_;
};

// The link alone on a scripted line.
class LinkBench {
 public:
  explicit LinkBench(LinkLimits limits = {}) {
    // The line is reached through this, which ties the port to the place of this LinkBench in
    // memory.
    host.openSerialPort = [this](int /*comPort*/) {
      return platform::OpenedSerialPort{.port = std::make_unique<ScriptedPort>(line)};
    };
    events.Add(std::make_unique<DV_LINK>(host, events, limits));
  }

  // Wakes the radio, and forgets the requests that it took.
  void Connect() {
    // One answer each for ^, # and the carriage return: an acknowledgement, the greeting with its
    // prompt, and a prompt.
    EXPECT_EQ(Ask({.code = EV_LINK_OPEN, .raw = 1}, {"\x06", "R1 READY\r\n>", ">"}).code, EV_LINK_REPLY);
    line.written.clear();
  }

  // Sends the command with these answers on the line, and gives the result.
  kit::Event Ask(const kit::Event& command, std::deque<std::string> answers) {
    // Replaces what an earlier command left over, so an answer that was not used cannot shift the
    // ones that follow.
    line.answers = std::move(answers);
    events.Send(DV_TYPE_LINK, command);
    return events.Get();
  }

  ScriptedLine line;
  test::FakeHost host;
  kit::MemoryDisplay display;
  kit::EventManager events{display, display.Clock()};
};

// Item 5 holding 0A 0B 0C, in one record; with D8 its checksum fails.
constexpr std::string_view ItemFive = "0500030A0B0CD7";
// The six bytes before the checksum add up to 29 hex. D7 brings that to 100, while D8 makes it
// 101.
constexpr std::string_view DamagedItemFive = "0500030A0B0CD8";
const kit::Event ReadItemFive{.code = EV_LINK_READ_ITEM, .raw = 5};

void ExpectItemFive(const kit::Event& result) {
  // Must end the function on an error, because the cast below throws if the event does not carry
  // an IO_MSG.
  ASSERT_EQ(result.code, EV_LINK_REPLY) << result.text;
  const auto& reply = std::any_cast<const IO_MSG&>(result.data);
  EXPECT_EQ(reply.item, 5);
  EXPECT_EQ(reply.data, (Bytes{0x0A, 0x0B, 0x0C}));
}

// Item 5 read after the given number of tries, or the error that ended them.
void ExpectItemFiveOrError(const LinkBench& bench, const kit::Event& result, std::string_view error,
                           std::size_t tries) {
  // An empty error stands for success. The number of requests is checked in both cases, so a
  // needless retry shows up as well.
  if (error.empty()) {
    ExpectItemFive(result);
  } else {
    EXPECT_EQ(result.code, EV_LINK_ERROR);
    EXPECT_EQ(result.text, error);
  }
  EXPECT_EQ(bench.line.written, std::vector<std::string>(tries, "r05\r"));
}

TEST(Link, GivesTheRadioMoreThanASecondToStartItsCommandMode) {
  LinkBench bench;
  bench.line.answers = {"\x06", ">", ">"};
  bench.events.Send(DV_TYPE_LINK, {.code = EV_LINK_OPEN, .raw = 1});
  EXPECT_FALSE(bench.events.TryGet());
  EXPECT_THAT(bench.line.written, ElementsAre("^", "#"));
  bench.display.Clock().Advance(1s);
  // The answer to # has long arrived, so nothing but the pause for the radio's start holds the
  // link back. One second is not enough to end it, and two are.
  EXPECT_FALSE(bench.events.TryGet());
  EXPECT_THAT(bench.line.written, ElementsAre("^", "#"));
  bench.display.Clock().Advance(1s);
  const std::optional<kit::Event> result = bench.events.TryGet();
  EXPECT_THAT(bench.line.written, ElementsAre("^", "#", "\r"));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->code, EV_LINK_REPLY);
}

TEST(Link, WaitsFiveSecondsAfterTheRequestOrTheLastByteAndNoLonger) {
  const struct {
    std::vector<std::pair<platform::Duration, std::string>> arrivals;  // Each after a pause, and the link polled.
    bool answered;
  } cases[] = {
      {{{5s, ""}, {0s, std::string(ItemFive) + ">"}}, true},
      {{{5s, ""}, {1s, ""}}, false},
      {{{5s, "05"}, {5s, ""}, {0s, std::string(ItemFive.substr(2)) + ">"}}, true},
      {{{5s, "05"}, {6s, ""}}, false},
  };
  for (const auto& [arrivals, answered] : cases) {
    SCOPED_TRACE(testing::Message() << arrivals.size() << " arrivals, answered: " << answered);
    LinkBench bench;
    bench.Connect();
    bench.events.Send(DV_TYPE_LINK, ReadItemFive);
    std::optional<kit::Event> result;
    for (const auto& [pause, bytes] : arrivals) {
      // Checked before each further arrival: the link must not have given up or answered yet. At
      // exactly five seconds it still waits, and a byte that arrives then gives it five more.
      EXPECT_FALSE(result) << result->text;
      bench.display.Clock().Advance(pause);
      bench.line.input += bytes;
      result = bench.events.TryGet();
    }
    ASSERT_TRUE(result);
    if (answered) {
      ExpectItemFive(*result);
    } else {
      EXPECT_EQ(result->code, EV_LINK_ERROR);
      EXPECT_EQ(result->text, "ERROR! ASYNCH. Timeout, check connections.");
    }
    // A timeout is reported at once and not retried, so there is one request in all the cases.
    EXPECT_THAT(bench.line.written, ElementsAre("r05\r"));
  }
}

TEST(Link, CountsTheRetriesOfEachExchangeAfresh) {
  const std::string fault = "{C02}>";
  const std::string good = std::string(ItemFive) + ">";
  const struct {
    std::deque<std::string> second;
    std::size_t tries;
    std::string_view error;
  } cases[] = {
      {{fault, fault, fault, good}, 4, ""},
      {{fault, fault, fault, fault}, 4, "ERROR! C02. Checksum error."},
  };
  for (const auto& [second, tries, error] : cases) {
    LinkBench bench;
    bench.Connect();
    // Uses up all three retries and still succeeds. The second command must have three of its own.
    ExpectItemFive(bench.Ask(ReadItemFive, {fault, fault, fault, good}));
    bench.line.written.clear();
    const kit::Event result = bench.Ask(ReadItemFive, second);
    ExpectItemFiveOrError(bench, result, error, tries);
  }
}

TEST(Link, ALongReplyIsCutAfterItsLimitOrRefusedAtIt) {
  const LinkLimits refusing{.bufferSize = 2048, .replySize = 2048, .longReply = LongReply::Refused};
  const auto padded = [](std::string_view record, std::size_t size) {
    // The size counts the record and its blanks but not the prompt, which comes on top.
    return std::string(record) + std::string(size - record.size(), ' ') + ">";
  };
  const struct {
    LinkLimits limits;
    std::deque<std::string> answers;
    std::size_t tries;
    std::string_view error;
  } cases[] = {
      // A damaged last record passes only in a reply that was cut.
      {{}, {padded(DamagedItemFive, 4096), padded(ItemFive, 4096)}, 2, ""},
      {{}, {padded(DamagedItemFive, 4097)}, 1, ""},
      {{}, {padded(DamagedItemFive, 5000)}, 1, ""},
      {refusing, {padded(ItemFive, 2047)}, 1, ""},
      {refusing, {padded(ItemFive, 2048)}, 1, "ERROR! C08. Record too long for the destination buffer."},
  };
  // With the default limits 4096 characters still fit, so the damaged record is noticed and read
  // again. One more and the reply is cut, and its damaged end is let pass at the first try. The
  // refusing limits take 2047 characters and report 2048 without a retry.
  for (const auto& [limits, answers, tries, error] : cases) {
    SCOPED_TRACE(answers.front().size());
    LinkBench bench(limits);
    bench.Connect();
    const kit::Event result = bench.Ask(ReadItemFive, answers);
    ExpectItemFiveOrError(bench, result, error, tries);
  }
}

TEST(Link, AnOverflowExcusesOnlyTheReplyThatOverflowed) {
  LinkBench bench;
  bench.Connect();
  // Record and blanks make 14 + 4096 characters, so this reply is cut and its bad checksum
  // excused. The same record in a short reply must then fail all four tries.
  ExpectItemFive(bench.Ask(ReadItemFive, {std::string(DamagedItemFive) + std::string(4096, ' ') + ">"}));
  bench.line.written.clear();
  const std::string damaged = std::string(DamagedItemFive) + ">";
  const kit::Event result = bench.Ask(ReadItemFive, {damaged, damaged, damaged, damaged});
  EXPECT_EQ(result.code, EV_LINK_ERROR);
  EXPECT_EQ(result.text, "ERROR! Radio response Parsing Error, max retries was exceeded.");
  EXPECT_EQ(bench.line.written, std::vector<std::string>(4, "r05\r"));
}

TEST(Link, DropsWhatArrivedBeforeARequest) {
  // A whole record for item 5 with a right checksum but the value FF, an error tag, and the start
  // of a record. If one of them were kept, it would spoil the answer or cause a second request.
  for (const std::string stale : {"050001FFFB>", "{C02}", "05"}) {
    SCOPED_TRACE(stale);
    LinkBench bench;
    bench.Connect();
    bench.line.input = stale;
    ExpectItemFive(bench.Ask(ReadItemFive, {std::string(ItemFive) + ">"}));
    EXPECT_THAT(bench.line.written, ElementsAre("r05\r"));
  }
}

TEST(RadioWindow, CancelAtAnyExchangeLeavesTheFieldsAlone) {
  for (const Operation operation : {Operation::Read, Operation::Program}) {
    Workshop sound;
    sound.Run(operation);
    // The undisturbed run gives the number of exchanges, so the cancel is tried after each of them
    // in turn.
    for (std::size_t exchange = 0; exchange < sound.radio.Exchanges().size(); ++exchange) {
      SCOPED_TRACE(sound.Requests()[exchange]);
      Workshop shop;
      shop.pace = sim::Pace::Baud4800;
      // True as soon as the radio has this exchange on record. At 4800 baud the reply takes time,
      // so the window is still waiting when Idle asks.
      shop.cancelWhen = [&shop, exchange] { return shop.radio.Exchanges().size() > exchange; };
      EXPECT_FALSE(shop.Run(operation));
      // 5 and 0 are the initial values. Even a cancel at the last exchange of a read must not
      // leave half of the radio's data in the fields.
      EXPECT_EQ(shop.db[squelch].GetValue(), 5);
      EXPECT_EQ(shop.db[serialNumber].GetValue(), 0);
      EXPECT_THAT(shop.messages, IsEmpty());
    }
  }
}

// Whichever exchange is spoiled, and however: a run that is not done has said so, and Retry brings it to the right end
// unless the fault stays.
void ExpectSoundOutcome(Operation operation, const sim::Fault& fault, int retries) {
  Workshop shop;
  shop.radio.SetFault(fault);
  const bool done = shop.Run(operation, retries);
  EXPECT_TRUE(done || !shop.messages.empty());
  // With a retry allowed, a run may fail only if the fault stays or the line has hung up.
  EXPECT_TRUE(done || retries == 0 || fault.persistent || fault.kind == sim::FaultKind::HangUp);
  if (operation == Operation::Read) {
    EXPECT_EQ(shop.db[squelch].GetValue(), done ? 77 : 5);
    EXPECT_EQ(shop.db[greeting].GetValue(), done ? LongGreeting : "HI");
  } else if (done) {
    // Items 1 to 3 now hold the initial values of the fields. Item 9, the serial number, is the
    // radio's own and must be unchanged.
    EXPECT_EQ(shop.radio.Database(), (sim::Items{{1, {5}}, {2, GreetingItem("HI")}, {3, {0}}, {9, {0x12, 0x34}}}));
    EXPECT_FALSE(shop.radio.IsProgramming());
  }
}

TEST(RadioWindow, AFaultAtAnyExchangeEndsInTheRightDataOrAnError) {
  std::vector<sim::Fault> faults{{.exchange = 2, .tag = "{X31}"}};  // Once the radio is awake.
  for (const sim::NamedFaultKind& named : sim::FaultKinds) faults.push_back({named.kind});
  // The range is fixed before the loop adds to the list, so each fault gets one persistent twin
  // and the twins get none.
  for (const std::size_t index : Indexes(faults.size())) {
    faults.push_back(faults[index]);
    faults.back().persistent = true;
  }

  for (const Operation operation : {Operation::Read, Operation::Program}) {
    Workshop sound;
    sound.Run(operation);
    // Taken by value, because the inner loop moves the exchange forward and the second operation
    // needs the list as it was. The tag fault starts at exchange 2 and runs on from there.
    for (sim::Fault fault : faults) {
      for (; fault.exchange < sound.radio.Exchanges().size(); ++fault.exchange) {
        SCOPED_TRACE(testing::Message() << sound.Requests()[fault.exchange] << " with fault "
                                        << static_cast<int>(fault.kind) << fault.tag
                                        << (fault.persistent ? " from there on" : ""));
        // Without a Retry the outcome may be an error with a message. With one, a fault that
        // passes must end in the right data.
        ExpectSoundOutcome(operation, fault, 0);
        ExpectSoundOutcome(operation, fault, 1);
      }
    }
  }
}

}  // namespace
}  // namespace kpt::small
