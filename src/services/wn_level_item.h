#pragma once

#include <functional>
#include <string>
#include <utility>

#include "kit/menu.h"

namespace kpt {

// A menu entry that can be chosen while its rule, if it has one, allows that and the access level suffices. Until a
// level is applied, any will do.
class WN_LEVEL_ITEM final : public kit::MenuItem {
 public:
  using Rule = std::function<bool()>;

  WN_LEVEL_ITEM(std::string text, kit::EventCode value, int requiredLevel = 0, Rule allowed = {})
      : MenuItem(std::move(text), value), requiredLevel_(requiredLevel), allowed_(std::move(allowed)) {}

  void ApplyAccessLevel(int level) { SetSelectable(level >= requiredLevel_); }
  bool Selectable() const override { return MenuItem::Selectable() && (!allowed_ || allowed_()); }

 private:
  int requiredLevel_;
  Rule allowed_;
};

}  // namespace kpt
