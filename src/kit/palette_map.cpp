/*
 * Looks up the palette for a role in a window's look, by pairing the scheme's inks with a fixed
 * emphasis for displays without colour. The look alters only the window body, disabled text and
 * active title; the other roles are the same in all windows.
 */
#include "kit/palette_map.h"

namespace kpt::kit {
namespace {

Palette With(Ink ink, Emphasis emphasis = {}) { return {ink.text, ink.background, emphasis}; }

Ink For(Look look, Ink normal, Ink message, Ink help) {
  if (look == Look::Normal) return normal;
  return look == Look::Message ? message : help;
}

}  // namespace

Palette PaletteMap::Find(Look look, Role role) const {
  const Ink body = For(look, window, message, help);
  switch (role) {
    case Role::Window: return With(body);
    // Takes the body's background, so greyed text blends into message and help windows as well.
    case Role::Disabled: return With({disabledText, body.background}, {.dim = true});
    case Role::Title: return With(For(look, title, messageTitle, helpTitle), {.reverse = true, .bold = true});
    case Role::InactiveTitle: return With({Colour::White, Colour::DarkGray}, {.reverse = true, .dim = true});
    case Role::Field: return With(field, {.underline = true});
    case Role::FocusedField: return With(focusedField, {.bold = true, .underline = true});
    case Role::Selection:
    case Role::Progress: return With(selection, {.reverse = true});
    case Role::Button: return With(button);
    case Role::Menu: return With(menu);
    case Role::DisabledMenu: return With({disabledText, menu.background}, {.dim = true});
  }
  // Reached only by a value outside the enumerators, and gives the default palette.
  return {};
}

}  // namespace kpt::kit
