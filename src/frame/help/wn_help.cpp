/*
 * Shows one topic as selectable text in a bare page with a system menu, and keeps the program's
 * help state in step with its own life.
 */
#include "frame/help/wn_help.h"

#include "services/wn_system_button.h"

namespace kpt {
namespace {

// Both count their size from the far edges.
constexpr kit::Rect WindowArea{10, 5, -10, -5};
constexpr kit::Rect TextArea{1, 0, 0, 0};

}  // namespace

WN_HELP::WN_HELP(Services& services)
    : WN_PAGE(services, {.mode = PageMode::Bare, .area = WindowArea, .look = kit::Look::Help}),
      text_(Emplace<kit::TextView>(TextArea, "")) {
  kit::Menu& menu = Attach<kit::SystemButton>();
  menu.Add("&Restore", kit::ev::Restore);
  menu.Add("Ma&ximize", kit::ev::Maximize);
  menu.AddSeparator();
  menu.Add(std::make_unique<WN_CLOSE_ITEM>());
  text_.SetSelectable(true);
  // Set here and taken back on the Removed event, so both ends must stay paired.
  services.program.helpTransition = HelpTransition::Shown;
}

// Can be called again on an open window, and replaces both title and text.
void WN_HELP::SetTopic(HelpTopic topic) {
  SetTitle(std::move(topic.title));
  text_.SetText(std::move(topic.body));
}

kit::Reply WN_HELP::Event(const kit::Event& event) {
  if (event.code == kit::ev::Removed) GetServices().program.helpTransition = HelpTransition::None;
  return WN_PAGE::Event(event);
}

}  // namespace kpt
