#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/maplist.h"

namespace kpt {

// What a radio or a data file says that it is, byte for byte.
struct Identity {
  std::string product;
  std::string version;
};

// Gives the version of a radio or file that the program accepts. It may set fields and pages to suit it, which is taken
// back on a refusal, and may post a message.
using VersionCheck = std::function<std::optional<Version>(FI_LIST& db, const Identity& identity, Operation operation)>;

// The usual check: the product text begins with `product`, and the version is four digits that pass the gate.
VersionCheck CheckProductVersion(std::string_view product, Gate versions);

// One program's database: its fields, their place in the radio, and the radios and files that it takes.
struct DatabaseDefinition {
  Schema schema;
  ItemMap map;
  Version newest;  // Data files are written in this version.
  VersionCheck check;
  TextRule productText;  // The header of a data file; without one the data cannot be saved.

  // For radios that can hold several databases: how many this one offers to select from (0 for no selection at all),
  // and the field that names the one to use.
  std::function<int(const Identity& identity)> countDatabases;
  std::optional<NumberId> databaseField;

  std::vector<FieldId> keptOnRead;  // What the user chose in order to read the radio, and must not lose by it.
};

// The fields with their map. Whatever comes from a radio or a file is taken wholly or not at all.
class Database {
 public:
  enum class Outcome { Taken, WrongProduct, Corrupt };

  // The definition must outlive the database.
  Database(const DatabaseDefinition& definition, ProgramState& program, Messenger& messenger);

  const DatabaseDefinition& GetDefinition() const { return definition_; }
  FI_LIST& GetFields() { return fields_; }
  MAPLIST& GetMap() { return map_; }

  // Checks a radio or file before any of its items move. Only a radio accepted for programming can change the fields.
  std::optional<Version> Check(const Identity& identity, Operation operation);

  // Replaces the data by that of a radio or a file: defaults, check, unpack.
  Outcome Take(const Identity& identity, RI_LIST image, Operation operation);
  // Takes what the radio itself keeps, as read back after programming.
  Outcome TakeRadioOwned(RI_LIST image, Version version);

 private:
  const DatabaseDefinition& definition_;
  FI_LIST fields_;
  MAPLIST map_;
};

}  // namespace kpt
