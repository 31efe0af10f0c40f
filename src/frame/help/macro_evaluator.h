#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/help/macro_functions.h"
#include "frame/help/macro_number.h"

namespace kpt {

inline constexpr char MacroQuote = '"';

// Works out the macros of one help topic: numbers and function calls, joined by operators that apply from left to
// right. It reports a mistake and reads on, but falls silent after the first few.
class MacroEvaluator {
 public:
  static constexpr int MostMessages = 5;

  explicit MacroEvaluator(const FI_LIST& db) : db_(db) {}

  // Takes what stands between the quotes.
  std::string Evaluate(std::string_view macro);

 private:
  void ReadToken();
  std::int32_t ReadNumber();
  std::string ReadUpTo(std::string_view stops);
  bool Skip(char expected);

  MacroResult Call(const std::string& name);
  MacroResult CallOnItem(const MacroFunction& function);
  std::optional<int> ReadIndex();

  void TakeOperator(char operation);
  void TakeOperand(const MacroResult& operand);

  bool MayReport() { return messages_++ < MostMessages; }
  void Report(std::string_view text);

  const FI_LIST& db_;
  int messages_ = 0;

  std::string_view rest_;
  std::string texts_;
  std::optional<MacroNumber> value_;
  std::optional<char> pendingOperator_;
};

}  // namespace kpt
