// The one-line entry fields.
#pragma once

#include <string>
#include <string_view>

#include "kit/object.h"

namespace kpt::kit {

// Shows `width` characters and scrolls for more. Its text is selected whenever it gains the focus, is confirmed with
// Enter or is set, so that typing replaces it.
class TextField : public Object {
 public:
  // The maximum length, in characters, limits only what can be typed.
  TextField(int left, int top, int width, int maxLength, std::string_view text = {});

  std::string Text() const;
  void SetText(std::string_view text);

  Reply Event(const kit::Event& event) override;
  void Paint(const Painter& painter) const override;
  std::string PrintedText() const override;
  ObjectClass Class() const override { return ObjectClass::TextField; }

 protected:
  virtual bool Accepts(char32_t /*character*/) const { return true; }
  virtual std::u32string Shown(std::u32string text) const { return text; }

 private:
  void SelectAll();
  void MoveCursor(int position);
  void Erase(int position);
  void Type(char32_t character);
  bool HandleKey(Key key);
  int Length() const { return static_cast<int>(text_.size()); }

  std::u32string text_;
  int maxLength_;
  int cursor_ = 0;
  int scrolled_ = 0;  // Characters hidden to the left.
  bool selected_ = false;
};

// Shows a star for every character.
class PasswordField : public TextField {
 public:
  using TextField::TextField;

 protected:
  std::u32string Shown(std::u32string text) const override { return text.assign(text.size(), U'*'); }
};

// Takes digits, signs and the decimal point. Reading the number is left to its owner.
class NumberField : public TextField {
 public:
  using TextField::TextField;

 protected:
  bool Accepts(char32_t character) const override {
    return std::u32string_view(U"0123456789+-.").find(character) != std::u32string_view::npos;
  }
};

}  // namespace kpt::kit
