#include "variants/k712x/rules/old_databases.h"

#include "fields/common_rules.h"
#include "pages/k7150/rules/old_databases.h"
#include "pages/k7150/rules/option_boards.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/rules/radio_model.h"

namespace kpt::k712x {
namespace {

void AssumeVoteNowAdvice(FI_LIST& db) { db[voteNowAdviceEnabled].SetValueByStr("Enabled"); }

void AssumeStandardSyncOnK7120(FI_LIST& db) {
  if (GetModel(db) == Model::K7120) db[sYNC].SetDefault();
}

void AssumeSinglePortUim(FI_LIST& db) {
  SetDefaults(db, {UIMType, baudRate_PortA, baudRate_PortB, bitsPerCharPortB, numStopBitsPortB, parityPortB,
                   handshakingModePortB, xOn, xOff});
}

}  // namespace

std::vector<FixUp> MakeFixUps() {
  return {
      Before({3, 0}, AssumeOneNetwork),         Before({3, 0}, AssumeVoteNowAdvice),
      Before({3, 0}, AssumeFixedVoteNowMargin), Before({3, 0}, AssumeStandardSyncOnK7120),
      Before({4, 0}, AssumeSinglePortUim),      Before({4, 0}, AssumeFixedDataProtocol),
      Before({4, 0}, AssumeFixedHunting),       [](FI_LIST& db, Version /*asRead*/) { EnableDataPages(db); },
  };
}

}  // namespace kpt::k712x
