#include "variants/k712x/rules/network_identity.h"

#include "fields/fi_list.h"
#include "pages/k7150/rules/network_identity.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/rules/radio_model.h"

namespace kpt::k712x {
namespace {

constexpr Gate K7120Roams = Between({1, 12}, {1, 99}) | From({5, 0});
constexpr ModelGate SeveralCodes{.k7120 = K7120Roams, .others = Between({1, 6}, {1, 99}) | From({4, 3})};
constexpr ModelGate RegistrationSwitch{.k7120 = K7120Roams, .others = Between({1, 7}, {1, 99}) | From({5, 0})};

}  // namespace

void NtIdentCodeNetopidPack(const Conversion& c) { PackIdentityCodes(c, SeveralCodes.IsOpen(c.db)); }

void MultipleRegistrationPack(const Conversion& c) {
  if (RegistrationSwitch.IsOpen(c.db)) c.item.Append(c.db[multipleRegistration].GetValue());
}

void MultipleRegistrationUnpack(const Conversion& c) { UnpackMultipleRegistration(c, RegistrationSwitch.IsOpen(c.db)); }

}  // namespace kpt::k712x
