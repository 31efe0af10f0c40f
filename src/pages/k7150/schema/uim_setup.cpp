#include "pages/k7150/rules/uim_setup.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/rules/option_boards.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue UIMTypeValues[] = {{"Single Port", 1}, {"Dual Port", 0}};
constexpr ChoiceValue BaudRatePortAValues[] = {{"1200", 1}, {"9600", 4}};
constexpr ChoiceValue BaudRatePortBValues[] = {{"600", 0}, {"1200", 1}, {"2400", 2}, {"4800", 3}, {"9600", 4}};
constexpr ChoiceValue BitsPerCharPortBValues[] = {{"7", 0}, {"8", 1}};
constexpr ChoiceValue NumStopBitsPortBValues[] = {{"1", 0}, {"2", 1}};
constexpr ChoiceValue ParityPortBValues[] = {{"None", 0}, {"Even", 1}, {"Odd", 2}};
constexpr ChoiceValue HandshakingModePortBValues[] = {{"None", 0}, {"Software", 1}, {"Hardware", 2}};

}  // namespace

SchemaRows UimSetupFields() {
  return {
      Choice(UIMType, {.width = 11, .values = UIMTypeValues, .changed = UIMTypeChanged}),
      Choice(baudRate_PortA, {.width = 4, .values = BaudRatePortAValues, .initial = "9600"}),
      Choice(baudRate_PortB, {.width = 4, .values = BaudRatePortBValues, .initial = "9600"}),
      Choice(bitsPerCharPortB, {.width = 1, .values = BitsPerCharPortBValues, .initial = "8"}),
      Choice(numStopBitsPortB, {.width = 1, .values = NumStopBitsPortBValues}),
      Choice(parityPortB, {.width = 8, .values = ParityPortBValues}),
      Choice(handshakingModePortB, {.width = 8, .values = HandshakingModePortBValues}),
      Text(xOn, {.length = 2, .initial = "11", .changed = XOnChanged}),
      Text(xOff, {.length = 2, .initial = XOffDefault, .changed = XOffChanged}),
  };
}

}  // namespace kpt::k7150
