/*
 * Works out the text that stands for a macro of the help system. Evaluate clears the state and
 * calls ReadToken until rest_ is used up, every reader removing from its front what it has read.
 * Numbers and the results of calls go to TakeOperand, which gathers texts in texts_ and calculates
 * in value_. An error is reported and reading goes on with what is left.
 */
#include "frame/help/macro_evaluator.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "fields/fi_list.h"
#include "platform/text.h"

namespace kpt {
namespace {

using Arguments = MacroFunction::Arguments;

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view Operators = "+-*/";
constexpr std::string_view EndsOfName = "(),+-*/0123456789";
constexpr std::size_t LongestText = 32;

constexpr std::string_view SyntaxError = "ERROR! Invalid function in Help System, possible syntax error";
// What the messages show in place of a name that could not be read, and of an operator.
constexpr const char* FailedScan = "-1";
constexpr const char* OperatorMark = "-2";

// False for an empty text too, since the search then finds nothing.
bool StartsWithOneOf(std::string_view text, std::string_view characters) { return text.find_first_of(characters) == 0; }

}  // namespace

std::string MacroEvaluator::Evaluate(std::string_view macro) {
  rest_ = macro;
  texts_.clear();
  value_.reset();
  pendingOperator_.reset();
  while (!rest_.empty()) ReadToken();
  // The number always comes after the texts, because a text that follows a number discards it.
  return value_ ? texts_ + value_->ToText() : texts_;
}

// Each pass removes at least one character, so the loop in Evaluate ends. A name followed by a
// digit or an operator is dropped: AB5 is read as 5.
void MacroEvaluator::ReadToken() {
  const std::string name = ReadUpTo(EndsOfName);
  if (StartsWithOneOf(rest_, Digits)) {
    TakeOperand(ReadNumber());
  } else if (StartsWithOneOf(rest_, Operators)) {
    TakeOperator(rest_.front());
    rest_.remove_prefix(1);
  } else if (Skip('(')) {
    TakeOperand(Call(name));
    // Drops whatever the call has left unread before the parenthesis. A missing parenthesis is not
    // reported.
    ReadUpTo(")");
    Skip(')');
  } else if (Skip(')') || Skip(',')) {
    Report(SyntaxError);
    Call(FailedScan);
  }
}

// A leading nought makes the digits octal.
std::int32_t MacroEvaluator::ReadNumber() {
  const std::string_view digits = rest_.substr(0, rest_.find_first_not_of(Digits));
  rest_.remove_prefix(digits.size());
  // from_chars leaves this value alone on overflow, so a number that is too large becomes the
  // greatest one. In base 8, 010 gives 8.
  std::int32_t number = std::numeric_limits<std::int32_t>::max();
  std::from_chars(digits.data(), digits.data() + digits.size(), number, digits.front() == '0' ? 8 : 10);
  return number;
}

// Without the blanks.
std::string MacroEvaluator::ReadUpTo(std::string_view stops) {
  std::string text(rest_.substr(0, rest_.find_first_of(stops)));
  rest_.remove_prefix(text.size());
  std::erase(text, ' ');
  return text;
}

bool MacroEvaluator::Skip(char expected) {
  if (!rest_.starts_with(expected)) return false;
  rest_.remove_prefix(1);
  return true;
}

// Stops short of the closing parenthesis.
MacroResult MacroEvaluator::Call(const std::string& name) {
  const MacroFunction* function = FindMacroFunction(name);
  if (!function) {
    Report(Format("ERROR! Macro does not exist\n \"%s\"", name.c_str()));
    return {};
  }
  return function->arguments == Arguments::None ? function->evaluate({db_}) : CallOnItem(*function);
}

MacroResult MacroEvaluator::CallOnItem(const MacroFunction& function) {
  const Arguments arguments = function.arguments;
  const bool indexed = arguments == Arguments::FieldAndElement || arguments == Arguments::FieldAndRow;
  std::string identifier = ReadUpTo(",)");
  // An indexed function needs a comma after the identifier, which is consumed; the others need the
  // closing parenthesis, which is left for ReadToken.
  if (!(indexed ? Skip(',') : rest_.starts_with(')'))) {
    Report(SyntaxError);
    identifier = FailedScan;
  }
  const FI_BASE* item = db_.Find(identifier);
  if (!item) {
    const char* kind = arguments == Arguments::Table ? "Array" : "Field";
    Report(Format("ERROR! %sIdentifier %s does not exist", kind, identifier.c_str()));
    return {};
  }
  const std::optional<int> index = indexed ? ReadIndex() : 0;
  if (!index) return {};
  // An element beyond the last is left to the function to report, so the function is not called at
  // all while reports are held back. A row number is not checked here.
  const bool itemWillReport = arguments == Arguments::FieldAndElement && *index >= item->GetElementCount();
  if (itemWillReport && !MayReport()) return {};
  return function.evaluate({db_, item, *index});
}

std::optional<int> MacroEvaluator::ReadIndex() {
  while (Skip(' ')) continue;
  if (StartsWithOneOf(rest_, Digits)) return ReadNumber();
  if (StartsWithOneOf(rest_, Operators)) {
    Report(Format("ERROR! Incorrect index %s, index does not exist", OperatorMark));
  } else {
    Report(SyntaxError);
  }
  return std::nullopt;
}

void MacroEvaluator::TakeOperator(char operation) {
  // An operator needs a number before it, so the sign in -3 is reported and the 3 then read by
  // itself. Of two operators in a row the later one counts.
  if (!value_) return Report(SyntaxError);
  pendingOperator_ = operation;
}

void MacroEvaluator::TakeOperand(const MacroResult& operand) {
  if (const auto* text = std::get_if<std::string>(&operand)) {
    texts_ += text->substr(0, LongestText);
    // A number gathered before a text is lost, and calculation starts afresh after it.
    value_.reset();
  } else if (const auto* number = std::get_if<std::int32_t>(&operand)) {
    if (!value_) {
      value_.emplace(*number);
    } else if (pendingOperator_) {
      // Operators are applied as they are read, without precedence: 2+3*4 applies + with 3 first,
      // and then * with 4.
      value_->Apply(*pendingOperator_, *number);
    } else {
      Report(SyntaxError);
    }
  }
  // Cleared even after a call that gave no result, so its operator cannot be applied to the next
  // operand.
  pendingOperator_.reset();
}

void MacroEvaluator::Report(std::string_view text) {
  if (MayReport()) db_.Report(text);
}

}  // namespace kpt
