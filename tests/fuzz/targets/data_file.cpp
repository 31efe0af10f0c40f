// Loads a damaged copy of the demo radio's data file.
#include "database/ri_file.h"
#include "fuzz/checks.h"
#include "fuzz/targets.h"

namespace kpt::fuzz {
namespace {

// Sets the top bit of each record's sequence number, so that damage is not simply caught by the checksum.
void WaiveChecksums(std::string& file) {
  constexpr std::size_t SequenceDigit = 3;
  constexpr std::string_view Raised = "89ABCDEF";
  for (std::size_t record = file.find('f'); record != std::string::npos; record = file.find('f', record + 1)) {
    char& digit = file[record + SequenceDigit];
    digit = Raised[digit - '0'];
  }
}

}  // namespace

void DataFile(const Subject& subject, Input input) {
  std::string bytes = subject.dataFile;
  if (input.Flag()) WaiveChecksums(bytes);
  while (!input.IsEmpty()) Damage(bytes, input);

  ProgramState program;
  MessageCheck messages;
  Database database(subject.product.database, program, messages);
  subject.Fill(database);
  const auto before = ContentsOf(database.GetFields());
  const RI_FILE file(database, subject.product.link.bufferSize);
  if (file.Decode(bytes) != Database::Outcome::Taken) {
    Require(ContentsOf(database.GetFields()) == before, "a refused file changed the data");
  } else if (const std::optional<std::string> saved = file.Encode()) {
    Require(file.Decode(*saved) == Database::Outcome::Taken, "a saved file could not be loaded");
  }
}

}  // namespace kpt::fuzz
