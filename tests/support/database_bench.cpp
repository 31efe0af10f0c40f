/*
 * Edits a database by sending its fields the events of a user's visit, and turns its items to and
 * from hexadecimal text. The bench is itself the messenger given to the database, so messages
 * gather in messages_ until TakeMessages hands them over.
 */
#include "support/database_bench.h"

#include <utility>

#include "platform/text.h"

namespace kpt {

Bytes FromHex(std::string_view hex) {
  std::string digits(hex);
  std::erase(digits, ' ');
  Bytes bytes;
  // Digits are paired from the front once the blanks are gone, so "0AF" gives 0A 0F. Text that is
  // no number makes stoi throw.
  for (std::size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
  return bytes;
}

std::string ToHex(const Bytes& bytes) {
  std::string hex;
  for (const std::uint8_t byte : bytes) hex += Format("%s%02X", hex.empty() ? "" : " ", byte);
  return hex;
}

std::string Repeat(std::string_view hex, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated.append(" ").append(hex);
  return repeated;
}

// Members are built in the order of the header: definition_ and program have to come before
// database, and db refers into database.
DatabaseBench::DatabaseBench(DatabaseDefinition definition, int accessLevel)
    : definition_(std::move(definition)),
      program{.accessLevel = accessLevel},
      database(definition_, program, *this),
      db(database.GetFields()) {}

std::string DatabaseBench::Type(FieldId field, std::string_view text, int row) {
  FI_BASE& item = db[field];
  const bool combo = item.GetKind() == FieldKind::Enum;
  item.Enter(row, combo ? FieldEvent::Chosen : FieldEvent::Current, item.GetText(row));
  // Messages from arriving at the field are dropped, so the result holds only those that the new
  // text causes.
  TakeMessages();
  if (item.Enter(row, combo ? FieldEvent::Chosen : FieldEvent::Select, text) == Verdict::Accept) {
    item.Enter(row, FieldEvent::Leave, item.GetText(row));
  }
  return TakeMessages();
}

std::string DatabaseBench::Press(ChoiceId button, int row) {
  // The cast throws if the field is not a button.
  dynamic_cast<FI_BUTT&>(db[button]).Press(row);
  return TakeMessages();
}

void DatabaseBench::AddRows(TableId table, int count) {
  // Each row goes in after the last one, so an empty table starts with InsertRow(-1).
  for (int row = db[table].GetRowCount(); row < count; ++row) db[table].InsertRow(row - 1);
}

std::string DatabaseBench::Packed(int item, Version version) {
  const RI_LIST image = database.GetMap().PackAll(version);
  return image.Find(item) ? ToHex(image.Find(item)->GetBuffer()) : "no such item";
}

void DatabaseBench::Unpack(const Items& items, Version version) {
  RI_LIST image;
  // The present data has to be packed before SetAllDefaults clears it. Items without bytes and
  // those the test gives are skipped here.
  for (const RI_ITEM& item : database.GetMap().PackAll(version)) {
    if (item.GetSize() > 0 && !items.contains(item.GetNumber())) image.FindOrAdd(item.GetNumber()) = item;
  }
  for (const auto& [number, hex] : items) {
    // An item given with empty text stays out of the image, so a test can read a radio that lacks
    // it.
    if (!hex.empty()) image.FindOrAdd(number).Overwrite(FromHex(hex));
  }
  db.SetAllDefaults();
  database.GetMap().UnpackAll(std::move(image), version, Operation::Read);
}

std::string DatabaseBench::TakeMessages() {
  program.messagePending = false;
  std::string lines;
  for (const std::string& message : std::exchange(messages_, {})) lines += (lines.empty() ? "" : "\n") + message;
  return lines;
}

}  // namespace kpt
