#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/application.h"
#include "kit/memory_display.h"
#include "simulated_radio/cable.h"
#include "support/fake_host.h"
#include "support/program/coroutine.h"

namespace kpt {
class FieldWidget;
}

namespace kpt::test {

enum class Validation { Skip, Run };

// Works a whole program as its user would. Every step returns when the program is at rest again, be that in a message
// box, so that a test reads from top to bottom:
//
//   ProgramDriver program(k7150::MakeProduct());
//   program.LogIn();
//   program.OpenPage("Unit - Economiser");
//   program.Enter(someField, "999");
//   EXPECT_EQ(program.TakeMessage(), "ERROR! ...");
//
// A step that cannot be taken, such as pushing a button that is not there, throws with a picture of the screen.
class ProgramDriver {
 public:
  explicit ProgramDriver(Product product);
  // Hangs up on a program that is still running.
  ~ProgramDriver();

  // The surroundings, which may be changed before the start and between steps.
  FakeHost host;
  sim::Radio radio;  // On every COM port.
  sim::Pace pace = sim::Pace::Instant;
  kit::MemoryDisplay screen;
  // How far one step lets the clock run on while the program waits for time to pass. With none, only Wait() moves it.
  platform::Duration patience = std::chrono::minutes{5};

  // Starts with the standard passwords, unless the test has written "program.passwords".
  void Start();
  // Starts, and gets past the password dialog with that level.
  void LogIn(int level = 7);
  bool IsRunning() const { return run_ && !run_->Finished(); }

  // Keyboard, mouse and clock.
  void Press(kit::Key key) { Press({key}); }
  void Press(std::initializer_list<kit::Key> keys);
  void Type(std::string_view text);
  void Click(std::string_view textOnScreen);
  void Wait(platform::Duration duration);

  // Menus, buttons and message boxes. Captions are written without hot-key marks and outer blanks.
  void Choose(std::string_view menu, std::string_view entry);
  void Push(std::string_view button);
  bool HasButton(std::string_view button) { return FindButton(button) != nullptr; }
  // The text of the message box on top; empty if there is none.
  std::string Message();
  // The same, and the box is answered.
  std::string TakeMessage(std::string_view answer = "OK");

  // Pages. For a column of a table, the element is the row.
  bool OpenPage(std::string_view title);  // False if its menu entry cannot be chosen.
  void ClosePage(Validation validation = Validation::Skip);
  // Opens the page, prints it and closes it again. The lines beneath the title, each 80 wide.
  std::vector<std::string> PrintPage(std::string_view title);
  bool GoTo(FieldId field, int element = 0);  // False if the field cannot have the focus, or the one left refuses.
  // Goes to the field, and types the text with Enter or chooses the value. A message is left on the screen.
  void Enter(FieldId field, std::string_view text, int element = 0);
  std::string Shown(FieldId field, int element = 0);

  // Whole commands. Each agrees to lose the data or the file that it replaces, and closes its window on success. After
  // a failure the message is still on the screen.
  bool Load(std::string_view name);
  bool SaveAs(std::string_view name, Validation validation = Validation::Skip);
  bool ReadRadio();
  bool ProgramRadio(Validation validation = Validation::Skip);

  // What there is to see.
  std::string Screen() const { return screen.Text(); }
  bool Shows(std::string_view text) const { return screen.Shows(text); }
  kit::Window& TopWindow();
  std::string Title() { return TopWindow().Title(); }
  const std::vector<std::string>& PrintJobs() const { return host.printers.front().jobs; }
  std::string HeapReport() const { return heap_.value().Report(); }

  // The program's insides. The screen follows a change made here with the next step.
  const Product& GetProduct() const { return product_; }
  Services& GetServices() { return application_.value().GetServices(); }
  Database& GetDatabase() { return application_.value().GetDatabase(); }
  FI_LIST& Fields() { return GetDatabase().GetFields(); }
  // Runs the action inside the program, where it may open windows and message boxes.
  void Do(std::function<void()> action);

 private:
  void Run(platform::Duration time);
  bool Rest(const platform::WaitSet& wait);
  [[noreturn]] void Fail(std::string_view problem, std::string_view subject) const;

  void ClickAt(kit::Point cell);
  kit::Object* FindButton(std::string_view caption);
  FieldWidget& FindWidget(FieldId field, int element);
  void Answer(Validation validation) { Push(validation == Validation::Run ? "Yes" : "No"); }
  void AgreeTo(std::string_view warning);
  bool EnterFileName(std::string_view name);
  bool PushIfOffered(std::string_view button);

  Product product_;
  std::optional<HeapWatch> heap_;
  std::optional<Application> application_;
  std::optional<Coroutine> run_;
  platform::TimePoint restAt_;
};

}  // namespace kpt::test
