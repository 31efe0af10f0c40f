// Takes well-formed items of any bytes at any version, and puts what comes of them through every page and back.
#include "fields/printout.h"
#include "fields/wn_data_page.h"
#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "support/desktop_bench.h"

namespace kpt::fuzz {
namespace {

constexpr int HighestLevel = 7;

Version AnyVersion(const Subject& subject, Input& input) {
  // Below leaves out its limit, so the 1 added lets the newest major and the last minor number
  // come up as well.
  return {input.Below(subject.product.database.newest.major + 1), input.Below(Gate::Last.minor + 1)};
}

RI_LIST PackUnlessRefused(Database& database, Version version) try {
  return database.GetMap().PackAll(version);
} catch (const PackRefused&) {
  // A refusal is a proper answer to some versions and gives an empty image. Any other exception
  // still ends the run.
  return {};
}

// Neither the link nor a file delivers an item that is empty, or longer than the buffer.
RI_LIST Damaged(const RI_LIST& sound, int bufferSize, Input& input) {
  sim::Items items;
  for (const RI_ITEM& item : sound) items[item.GetNumber()] = item.GetBuffer();
  while (!input.IsEmpty()) {
    // A number that is not there yet gets an empty item, so the damage can also make up items that
    // the demo radio lacks.
    Bytes& bytes = items[input.Byte()];
    Damage(bytes, input);
    if (std::ssize(bytes) > bufferSize) bytes.resize(bufferSize);
  }
  RI_LIST image;
  for (const auto& [number, bytes] : items) {
    if (!bytes.empty()) image.FindOrAdd(number).Overwrite(bytes);
  }
  return image;
}

}  // namespace

void RadioItems(const Subject& subject, Input input) {
  const Product& product = subject.product;
  test::DesktopBench desktop(product.layouts);
  ProgramState& program = desktop.services.program;
  program.accessLevel = HighestLevel;
  MessageCheck messages;
  Database database(product.database, program, messages);
  FI_LIST& db = database.GetFields();

  const Version taken = AnyVersion(subject, input);
  // The second version is for programming, so data taken at one version may be packed for another.
  const Version given = AnyVersion(subject, input);
  const Operation operation = input.Flag() ? Operation::Load : Operation::Read;
  Identity identity{subject.radio.product, taken.ToText()};
  if (input.Flag()) Damage(identity.product, input);
  if (!database.Check(identity, operation)) return;
  program.finalValidationActive = input.Flag();

  subject.Fill(database);
  RI_LIST image = Damaged(PackUnlessRefused(database, taken), product.link.bufferSize, input);
  // The image was packed from the demo data beforehand. Clearing the fields now keeps that data
  // from hiding what the image fails to set.
  db.SetAllDefaults();
  if (database.Take(identity, std::move(image), operation) != Database::Outcome::Taken) return;

  for (const PageForm& form : product.pages) {
    WN_DATA_PAGE page(desktop.services, db, form);
    page.ValidateForFinal();
    MakePrintout(page);
  }
  // Whatever was accepted must either pack or be refused, first at the newest version and then at
  // the one drawn from the input.
  PackUnlessRefused(database, product.database.newest);
  if (database.Check({identity.product, given.ToText()}, Operation::Program)) PackUnlessRefused(database, given);
}

}  // namespace kpt::fuzz
