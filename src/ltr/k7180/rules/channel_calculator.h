// Confirming any one of the calculator's three fields works out the other two. None of them goes to the radio.
#pragma once

#include "fields/callbacks.h"

namespace kpt::k7180 {

Verdict RxFreqChanged(FI_LIST& db, FieldEvent event);
Verdict TxFreqChanged(FI_LIST& db, FieldEvent event);
Verdict FccChanged(FI_LIST& db, FieldEvent event);

}  // namespace kpt::k7180
