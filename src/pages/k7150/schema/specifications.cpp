#include "pages/k7150/rules/specifications.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/rules/option_boards.h"
#include "pages/k7150/rules/serial_numbers.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue RadioTypeValues[] = {
    {"K7150-0XX (500-530 MHz)", 32}, {"K7150-1XX (220-270 MHz)", 33}, {"K7150-2XX ( 66- 88 MHz)", 34},
    {"K7150-3XX (136-174 MHz)", 35}, {"K7150-4XX (175-235 MHz)", 36}, {"K7150-5XX (400-470 MHz)", 37},
    {"K7150-6XX (450-520 MHz)", 38}, {"K7150-7XX (330-366 MHz)", 39}, {"K7150-8XX (800-870 MHz)", 40},
    {"K7150-826 (800-870 MHz)", 42}, {"K7150-9XX (360-410 MHz)", 41}, {"K7150-KXX (896-941 MHz)", 43},
};
constexpr ChoiceValue ConfigurationValues[] = {{"Not Set", 50}, {"K7150", 16}, {"K7150D", 17}};
constexpr ChoiceValue DatabaseToProgramValues[] = {{"1", 1}, {"2", 2}};

}  // namespace

SchemaRows SpecificationsFields() {
  return {
      Choice(radioType, {.width = 25, .values = RadioTypeValues, .initial = "K7150-3XX (136-174 MHz)"}),
      Text(cbsn, {.length = 10, .initial = "Not Set"}),
      Choice(configuration, {.width = 10, .values = ConfigurationValues}),
      Number(manfCode, {.initial = 4, .min = 0, .max = 255}),
      Number(modelCode, {.initial = 2, .min = 0, .max = 15}),
      Number(esn, {.initial = EsnDefault, .min = 0, .max = 262143}),
      Text(chassisSrlNum, {.length = 8, .initial = "0"}),
      Choice(handsfreeInterface, {.width = 14, .values = DisabledEnabled, .changed = HandsfreeInterfaceChanged}),
      Choice(map27Interface, {.width = 14, .values = DisabledEnabled, .changed = HandsfreeInterfaceChanged}),
      Choice(lineInterface, {.width = 14, .values = DisabledEnabled, .changed = HandsfreeInterfaceChanged}),
      Choice(signallingInterface, {.width = 14, .values = DisabledEnabled, .changed = HandsfreeInterfaceChanged}),
      Choice(scrambleInterface, {.width = 14, .values = DisabledEnabled, .changed = HandsfreeInterfaceChanged}),
      Text(networkName, {.length = 8, .initial = "NETWORK", .changed = NetworkNameChanged}),
      Button(networkOneEnabled, {.width = 12, .values = DisabledEnabled, .initial = "Enabled"}),
      Button(networkTwoEnabled, {.width = 12, .values = DisabledEnabled}),
      Number(databaseToProgramField, {.initial = 1, .min = 1, .max = 2}),
      Button(databaseToProgram, {.width = 3,
                                 .values = DatabaseToProgramValues,
                                 .check = DatabaseToProgramCheck,
                                 .changed = DatabaseToProgramChanged}),
  };
}

}  // namespace kpt::k7150
