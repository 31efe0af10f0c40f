#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "database/database.h"

namespace kpt {

// Bytes are written as pairs of hexadecimal digits; blanks between them are free.
Bytes FromHex(std::string_view hex);
std::string ToHex(const Bytes& bytes);                // "0A FF"
std::string Repeat(std::string_view hex, int times);  // " FF FF FF", to follow other bytes.

// A database without a screen, on which a test edits, packs and unpacks as the program would.
class DatabaseBench : private Messenger {
  DatabaseDefinition definition_;
  std::vector<std::string> messages_;

 public:
  using Items = std::map<int, std::string>;

  explicit DatabaseBench(DatabaseDefinition definition, int accessLevel = 7);

  // Goes to the field, enters the text or chooses the value, and leaves. Gives the message shown, if there was one.
  std::string Type(FieldId field, std::string_view text, int row = 0);
  std::string Press(ChoiceId button, int row = 0);
  // Inserts rows at the end until the table has that many.
  void AddRows(TableId table, int count);

  // The item's bytes as the version would have them.
  std::string Packed(int item, Version version);
  std::string Packed(int item) { return Packed(item, definition_.newest); }
  // Reads a radio that holds the present data in that version's layout, except for the given items.
  void Unpack(const Items& items, Version version);
  void Unpack(const Items& items) { Unpack(items, definition_.newest); }

  // The messages since they were last taken, one to a line.
  std::string TakeMessages();

  ProgramState program;
  Database database;
  FI_LIST& db;

 private:
  void Report(std::string_view text) override { messages_.emplace_back(text); }
  void QueueFieldError(std::string text) override { messages_.push_back(std::move(text)); }
};

}  // namespace kpt
