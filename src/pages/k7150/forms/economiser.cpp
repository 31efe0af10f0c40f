#include "pages/k7150/rules/economiser.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_ECONOMISER() {
  PageForm page{.title = "Unit - Economiser", .level = 2, .enabling = EnableEconomiserPage};
  page.elements = {
      Row(econTimeoutWithIgnOnEnabled,
          {.line = 1, .label = {"Economy Timeout With Ignition On", 4}, .level = 2, .column = 45, .help = 41}),
      Row(econTimeoutWithIgnOnHrTime, {.line = 2, .level = 2, .column = 45, .width = 2, .unit = {"h", 49}, .help = 41}),
      Row(econTimeoutWithIgnOnMinTime,
          {.line = 2, .level = 2, .column = 51, .width = 2, .unit = {"m", 55}, .help = 41}),
      Row(econTimeoutWithIgnOnSecTime,
          {.line = 2, .level = 2, .column = 57, .width = 2, .unit = {"s", 61}, .help = 41}),
      Row(econTimeoutWithIgnOffEnabled,
          {.line = 4, .label = {"Economy Timeout With Ignition Off", 4}, .level = 2, .column = 45, .help = 42}),
      Row(econTimeoutWithIgnOffHrTime,
          {.line = 5, .level = 2, .column = 45, .width = 2, .unit = {"h", 49}, .help = 42}),
      Row(econTimeoutWithIgnOffMinTime,
          {.line = 5, .level = 2, .column = 51, .width = 2, .unit = {"m", 55}, .help = 42}),
      Row(econTimeoutWithIgnOffSecTime,
          {.line = 5, .level = 2, .column = 57, .width = 2, .unit = {"s", 61}, .help = 42}),
      Row(econBckltng, {.line = 7, .label = {"Economy Backlighting", 4}, .level = 2, .column = 45, .help = 43}),
  };
  return page;
}

}  // namespace kpt::k7150
