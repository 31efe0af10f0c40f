// The three models that share this database, and the pages and settings that follow from choosing one.
#pragma once

#include "database/item_map.h"

namespace kpt::k712x {

// The codes of the field radioModel, which no radio item holds.
enum class Model { NotSet, K7120, K7123, K7125 };

Model GetModel(FI_LIST& db);

// Brings the pages, the locks and the limits in line with the model. Presets for which it has room are kept.
void ApplyModelSettings(FI_LIST& db);
Verdict RadioModelChanged(FI_LIST& db, FieldEvent event);

// A set of versions that depends on the model: the firmware of the K7120 has a history of its own.
struct ModelGate {
  std::optional<Gate> k7120;
  Gate others;

  // For the version that is being converted.
  bool IsOpen(FI_LIST& db) const;
  // Outside the gate the converter that this gives does nothing.
  Converter Guard(Converter converter) const;
};

}  // namespace kpt::k712x
