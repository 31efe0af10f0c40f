#pragma once

namespace kpt::kit {

// A shared library that is loaded only when a window is wanted. Linking the desktop's sixty libraries would cost every
// start in a terminal 10 ms and 6 MiB. Once loaded, a library stays.
class SystemLibrary {
 public:
  // Both throw std::runtime_error for what is not there.
  explicit SystemLibrary(const char* fileName);
  void* Find(const char* symbol) const;

 private:
  void* handle_;
};

// In a table whose first member is the SystemLibrary `library`, declares a member with a function's name and type.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KPT_IMPORT(function) \
  decltype(&::function) function = reinterpret_cast<decltype(&::function)>(library.Find(#function))
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace kpt::kit
