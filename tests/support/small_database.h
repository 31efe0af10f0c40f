// A database of a few fields, for the tests of the floors that serve every program.
#pragma once

#include "database/database.h"

namespace kpt::small {

FIELD(NumberId, squelch);
FIELD(ChoiceId, encoder);
FIELD(TextId, greeting);
FIELD(NumberId, serialNumber);
FIELD(NumberId, chosenDatabase);

// Product "R1" up to version 2.00, from which it has two databases and item 3.
inline DatabaseDefinition Definition() {
  return {
      .schema = {.rows = {Number(squelch, {.initial = 5, .max = 255}),
                          Choice(encoder, {.width = 8, .values = DisabledEnabled}),
                          Text(greeting, {.length = 39, .initial = "HI"}), Number(serialNumber, {.max = 65535}),
                          Number(chosenDatabase, {.initial = 1, .max = 3})}},
      .map = {.rows = {Entry(1, squelch), Entry(2, greeting, {.size = 40, .text = {TextCoding::NulEnded, 0, 39}}),
                       Entry(3, encoder, {.bits = Bit(7), .gate = From({2, 0})}),
                       Entry(9, serialNumber, {.size = 2, .use = Use::RadioOwned})}},
      .newest = {2, 0},
      .check = CheckProductVersion("R1", UpTo({2, 0})),
      .productText = [](FI_LIST& /*db*/) { return "R1"; },
      .countDatabases = [](const Identity& radio) { return radio.version == "0200" ? 2 : 0; },
      .databaseField = chosenDatabase,
      .keptOnRead = {chosenDatabase},
  };
}

}  // namespace kpt::small
