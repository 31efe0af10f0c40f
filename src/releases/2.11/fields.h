// The handles of release 2.11's fields: most of those of release 2.73, and these.
#pragma once

#include "pages/k7150/fields.h"

namespace kpt::r211 {

using namespace k7150;  // NOLINT(google-build-using-namespace): most fields are release 2.73's own

FIELD(ChoiceId, optBrdType);
FIELD(TextId, ANNownGpNumOne);
FIELD(TextId, ANNownGpNumTwo);
FIELD(TextId, ANNownGpNumThree);
FIELD(TextId, ANNownGpNumFour);
FIELD(NumberId, qSize);
FIELD(ChoiceId, qIncomingCalls);
FIELD(ChoiceId, bitsPerCharPortA);
FIELD(ChoiceId, numStopBitsPortA);
FIELD(ChoiceId, parityPortA);
FIELD(ChoiceId, handshakingModePortA);
FIELD(NumberId, vDPVersionNum);

// These hide the handles of release 2.73, where the fields are of another kind.
FIELD(NumberId, databaseToProgram);
FIELD(NumberId, ntIdentCode);

}  // namespace kpt::r211
