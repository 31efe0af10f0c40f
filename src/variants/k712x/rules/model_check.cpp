#include "variants/k712x/rules/model_check.h"

#include "platform/text.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/rules/radio_model.h"

namespace kpt::k712x {
namespace {

constexpr std::size_t ModelNameLength = 5;
constexpr Version FirstWithTwoDatabases{3, 0};

// Early K7120 firmware sends two bytes for its type, and its version as two bytes of BCD.
constexpr std::string_view EarlyType = " 0";
constexpr std::size_t EarlyVersionSize = 2;
constexpr int Band800MHz = 40;
constexpr int FirstMinorFor800MHz = 0x10;

bool IsEarlyK7120(const Identity& identity) { return identity.product.size() == EarlyType.size(); }

bool Lacks800MHz(const Bytes& version) {
  return version[0] == 1 && static_cast<std::int8_t>(version[1]) < FirstMinorFor800MHz;
}

std::optional<Version> CheckEarlyK7120(FI_LIST& db, const Identity& identity, Operation operation) {
  const Bytes version(identity.version.begin(), identity.version.end());
  if (version.size() < EarlyVersionSize) return std::nullopt;
  if (db[radioType].GetValue() == Band800MHz && Lacks800MHz(version)) {
    db.PostFieldError("ERROR! This radio firmware does not support 800MHz band frequencies.");
    if (operation == Operation::Program) return std::nullopt;
  }
  if (GetModel(db) != Model::K7120) {
    db.PostFieldError("ERROR! Radio Model field should be set to K7120 before reading or writing the radio.");
    return std::nullopt;
  }
  return identity.product == EarlyType ? Version::Parse(HexDigits(version)) : std::nullopt;
}

bool SelectModel(FI_LIST& db, std::string_view name) {
  for (const ChoiceValue& model : db[radioModel].GetValues()) {
    if (model.text == name) return db[radioModel].SetValue(model.code);
  }
  return false;
}

std::optional<Version> CheckNamedModel(FI_LIST& db, const Identity& identity) {
  const std::string chosen = GetModelHeaderText(db);
  const std::string named = identity.product.substr(0, ModelNameLength);
  if (!chosen.empty() && chosen != named) {
    db.PostFieldError(
        Format("ERROR! Radio Model field is set to %s, but you are trying to program a %s. "
               "Please change Radio Model selection.",
               chosen.c_str(), named.c_str()));
    return std::nullopt;
  }
  return SelectModel(db, named) ? Version::Parse(identity.version) : std::nullopt;
}

}  // namespace

std::optional<Version> CheckRadioModel(FI_LIST& db, const Identity& identity, Operation operation) {
  const std::optional<Version> version =
      IsEarlyK7120(identity) ? CheckEarlyK7120(db, identity, operation) : CheckNamedModel(db, identity);
  if (!version || *version > Newest) return std::nullopt;
  ApplyModelSettings(db);
  return version;
}

int CountDatabases(const Identity& identity) {
  return !IsEarlyK7120(identity) && Version::Parse(identity.version) >= FirstWithTwoDatabases ? 2 : 0;
}

std::string GetModelHeaderText(FI_LIST& db) { return GetModel(db) == Model::NotSet ? "" : db[radioModel].GetText(); }

}  // namespace kpt::k712x
