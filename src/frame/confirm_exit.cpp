/*
 * Builds the exit question and adds it to the windows without waiting for an answer. The answer
 * arrives later as an event from a button: OK sends Exit, and Cancel sends Close. The returned id
 * lets the caller tell whether the question is still open.
 */
#include "frame/confirm_exit.h"

#include "kit/button.h"
#include "services/wn_system_button.h"
#include "services/wn_text.h"

namespace kpt {

kit::WindowId ConfirmExit(Services& services) {
  const ExitLayout& layout = services.layouts.exit;
  auto window = std::make_unique<kit::Window>(kit::Rect::At({}, layout.window),
                                              kit::WindowStyle{.title = "Exit ZEP", .centred = true});
  AttachMoveCloseMenu(*window);
  window->Emplace<WN_LABEL>(layout.text, "This will exit the ZEP Program.");
  window->Emplace<kit::Button>(layout.ok.left, layout.ok.top, layout.ok.width, " &OK ", kit::ev::Exit);
  window->Emplace<kit::Button>(layout.cancel.left, layout.cancel.top, layout.cancel.width, "&Cancel", kit::ev::Close);
  return services.windows.Add(std::move(window)).Id();
}

}  // namespace kpt
