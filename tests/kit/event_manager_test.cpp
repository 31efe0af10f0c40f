/*
 * Checks in which order events, keys and device deadlines are handed out, how often the screen is
 * painted and how loops end. The time comes from the display's clock, which the tests can move by
 * hand, so an hour passes at once. A small timer device names its deadline, so that the manager
 * can sleep until then, and posts an event when it is reached.
 */
#include "kit_test.h"

namespace kpt::kit {
namespace {

using namespace std::chrono_literals;

constexpr EventCode Start{10001};
constexpr EventCode Ring{10002};

// Rings as many seconds after it was started as the raw code says.
class Alarm : public Device {
 public:
  Alarm(DeviceType type, EventManager& events) : Device(type), events_(events) {}

  Reply Event(const kit::Event& event) override {
    if (event.code == Start) due_ = events_.Now() + std::chrono::seconds(event.raw);
    return HandledIf(event.code == Start);
  }
  void Poll() override {
    if (!due_ || events_.Now() < *due_) return;
    // Cleared before posting, so one start gives one ring.
    due_.reset();
    events_.Post({.code = Ring, .raw = static_cast<int>(Type())});
  }
  void PrepareWait(platform::WaitSet& wait) const override {
    if (due_) wait.AddDeadline(*due_);
  }

 private:
  EventManager& events_;
  std::optional<platform::TimePoint> due_;
};

using EventManagerTest = KitTest;

TEST_F(EventManagerTest, WorksOffTheWholeQueueInOrderBeforeTheNextKey) {
  // The key is there first and still has to wait behind a thousand posted events.
  display.Press(keys::Enter);
  for (int i = 0; i < 1000; ++i) events.Post({.code = Ring, .raw = i});
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(events.Get().raw, i);
  EXPECT_EQ(events.Get().key, keys::Enter);
}

TEST_F(EventManagerTest, SleepsUntilTheEarliestDeadlineOfItsDevices) {
  events.Add(std::make_unique<Alarm>(DeviceType{1}, events));
  events.Add(std::make_unique<Alarm>(DeviceType{2}, events));
  const auto start = events.Now();
  EXPECT_EQ(events.Send(DeviceType{1}, {.code = Start, .raw = 9}), Reply::Handled);
  EXPECT_EQ(events.Send(DeviceType{2}, {.code = Start, .raw = 4}), Reply::Handled);
  EXPECT_EQ(events.Send(DeviceType{3}, {.code = Start}), Reply::Ignored);

  EXPECT_EQ(events.Get().raw, 2);
  EXPECT_EQ(events.Now() - start, 4s);
  EXPECT_EQ(events.Get().raw, 1);
  EXPECT_EQ(events.Now() - start, 9s);
}

TEST_F(EventManagerTest, PaintsOnceBeforeSleepingAndNowAndThenInALongRun) {
  for (int i = 0; i < 10; ++i) events.Post(Ring);
  for (int i = 0; i < 10; ++i) {
    display.Clock().Advance(10ms);
    events.Get();
  }
  // Ten events 10 ms apart make a run of 100 ms, which costs two paints, not ten.
  EXPECT_EQ(display.Paints(), 2);

  // Two steps that bring no event, one of them an hour long, add a single paint before the key.
  display.Then([] {});
  display.Then([this] { display.Clock().Advance(1h); });
  display.Press(keys::Enter);
  events.Get();
  EXPECT_EQ(display.Paints(), 3);
}

TEST_F(EventManagerTest, AHangUpEndsEveryNestedLoop) {
  // Neither condition ever comes true, so both loops end only because the script runs out and the
  // display hangs up.
  display.Then([this] { windows.RunUntil([] { return false; }); });
  windows.RunUntil([] { return false; });
  EXPECT_TRUE(display.HungUp());
  events.Post(Ring);
  EXPECT_EQ(events.Get().code, ev::Exit);
}

}  // namespace
}  // namespace kpt::kit
