/*
 * Prepares a program for many runs by making its product, its demo radio and that radio's data as
 * a saved file.
 */
#include "fuzz/subject.h"

#include "database/ri_file.h"
#include "fuzz/checks.h"
#include "support/database_bench.h"

namespace kpt::fuzz {

Subject::Subject(const family::Program& program) : product(program.makeProduct()), radio(program.DemoRadio()) {
  // Fill reads the radio member, so it can run only after the initialisers, and Encode needs the
  // filled database.
  DatabaseBench bench(product.database);
  Fill(bench.database);
  dataFile = RI_FILE(bench.database, product.link.bufferSize).Encode().value();
}

void Subject::Fill(Database& database) const {
  RI_LIST image;
  for (const auto& [number, bytes] : radio.databases.front()) image.FindOrAdd(number).Overwrite(bytes);
  const Database::Outcome outcome = database.Take({radio.product, radio.version}, std::move(image), Operation::Read);
  Require(outcome == Database::Outcome::Taken, "the demo radio was refused");
}

std::vector<Subject> AllSubjects() { return {family::Programs().begin(), family::Programs().end()}; }

}  // namespace kpt::fuzz
