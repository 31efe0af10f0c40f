/*
 * Keeps one program's fields and their item map in step, so that data from a radio or file is
 * taken as a whole or dropped. Methods that may change the fields open a transaction first and
 * commit only at the end, so a refused check or corrupt item leaves the earlier data. Check can
 * run alone before items move, and Take runs the same check again on fresh defaults.
 */
#include "database/database.h"

#include <utility>

namespace kpt {
namespace {

// Works on a copy of the definition's schema. The step goes to the front of the list, so the
// definition's own steps already find both versions set to the newest.
Schema SchemaOf(const DatabaseDefinition& definition) {
  Schema schema = definition.schema;
  schema.afterDefaults.insert(schema.afterDefaults.begin(), [newest = definition.newest](FI_LIST& db) {
    VersionsOf(db) = {.current = newest, .asRead = newest};
  });
  return schema;
}

// The kept contents are all taken out before the defaults overwrite them, then put back in the
// same order.
void SetDefaultsExcept(FI_LIST& db, std::span<const FieldId> kept) {
  std::vector<FI_BASE::Contents> contents;
  for (const FieldId field : kept) contents.push_back(db[field].GetContents());
  db.SetAllDefaults();
  for (std::size_t i = 0; i < kept.size(); ++i) db[kept[i]].SetContents(std::move(contents[i]));
}

// Only CorruptData becomes an outcome. Another exception passes through to the caller, also
// without a commit.
Database::Outcome CommitUnlessCorrupt(FI_LIST::Transaction& transaction, const std::function<void()>& unpack) {
  try {
    unpack();
  } catch (const CorruptData&) {
    return Database::Outcome::Corrupt;
  }
  transaction.Commit();
  return Database::Outcome::Taken;
}

}  // namespace

// The returned check holds a view of `product`, not a copy, so the text must live as long as the
// check.
VersionCheck CheckProductVersion(std::string_view product, Gate versions) {
  return [product, versions](FI_LIST& /*db*/, const Identity& identity, Operation /*operation*/) {
    const std::optional<Version> version = Version::Parse(identity.version);
    return identity.product.starts_with(product) && version && versions.IsOpen(*version) ? version : std::nullopt;
  };
}

Database::Database(const DatabaseDefinition& definition, ProgramState& program, Messenger& messenger)
    : definition_(definition), fields_(SchemaOf(definition), program, messenger), map_(definition.map, fields_) {}

std::optional<Version> Database::Check(const Identity& identity, Operation operation) {
  FI_LIST::Transaction transaction(fields_);
  const std::optional<Version> version = definition_.check(fields_, identity, operation);
  // For Read and Load the transaction ends uncommitted, so whatever the check set is undone even
  // when it accepts.
  if (version && operation == Operation::Program) transaction.Commit();
  return version;
}

Database::Outcome Database::Take(const Identity& identity, RI_LIST image, Operation operation) {
  FI_LIST::Transaction transaction(fields_);
  // The defaults must come before the check, since the check may set fields that the defaults
  // would wipe out.
  SetDefaultsExcept(fields_, operation == Operation::Read ? definition_.keptOnRead : std::span<const FieldId>());
  const std::optional<Version> version = definition_.check(fields_, identity, operation);
  if (!version) return Outcome::WrongProduct;
  return CommitUnlessCorrupt(transaction, [&] { map_.UnpackAll(std::move(image), *version, operation); });
}

Database::Outcome Database::TakeRadioOwned(RI_LIST image, Version version) {
  // No defaults and no check here: the data just programmed stays, and only the radio-owned fields
  // change.
  FI_LIST::Transaction transaction(fields_);
  return CommitUnlessCorrupt(transaction, [&] { map_.UnpackRadioOwned(std::move(image), version); });
}

}  // namespace kpt
