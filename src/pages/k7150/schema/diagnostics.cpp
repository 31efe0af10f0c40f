#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {

SchemaRows DiagnosticsFields() {
  return {
      Choice(resetAfterError, {.width = 15, .values = DisabledEnabledInverted}),
  };
}

}  // namespace kpt::k7150
