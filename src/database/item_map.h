// The table that binds a program's fields to the bytes and bits of the radio's items.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "database/ri_item.h"
#include "database/version.h"
#include "fields/callbacks.h"
#include "fields/field_id.h"
#include "fields/indexes.h"
#include "fields/row_list.h"

namespace kpt {

class FI_BASE;

// What a converter works on. For the first row the item's cursor stands at 0.
struct Conversion {
  FI_LIST& db;
  RI_ITEM& item;
  Version version;
  FI_BASE& field;  // The entry's own, for a converter that serves several entries.
  int valueSize;
  int row;  // 0 unless the entry runs once for each row of a table.
};

using Converter = std::function<void(const Conversion& c)>;

// The rows of a table for which the item holds a whole record, as far as the table has room.
Indexes WholeRecords(const Conversion& c, TableId table, int recordSize);

// Thrown by a packer when the radio cannot be given the data. The text is for the user.
class PackRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown by an unpacker when the bytes cannot be held safely.
class CorruptData : public std::exception {};

// Bit 0 is the lowest bit of a value's last byte.
struct Bits {
  int first = 0;
  int count = 1;
};

constexpr Bits Bit(int number) { return {number, 1}; }

enum class Use {
  PackedAndUnpacked,
  PackedOnly,
  UnpackedOnly,
  RadioOwned,  // Never packed and never taken from a file; read back after programming.
};

// How a text without converters lies in its value.
enum class TextCoding { None, NulEnded, BlankPadded, DigitValues, PackedDigits };

struct TextLayoutInItem {
  TextCoding coding = TextCoding::None;
  int offset = 0;
  int maxChars = 0;
};

// The byte of another item that tells how many values an entry's item holds.
struct CountByte {
  int item = 0;
  int index = 0;
};

struct EntrySpec {
  int size = 1;                  // Bytes to a value.
  std::optional<Bits> bits;      // The whole value, unless given.
  int shift = 0;                 // Low bits of the field that other entries carry.
  std::optional<int> valueBits;  // Bits of the field that count, where they are not as many as lie in the item.
  TextLayoutInItem text;
  std::optional<TableId> rowsOf;  // The entry runs once for each row, and unpacking sets the number of rows.
  std::optional<CountByte> countFrom;
  Use use = Use::PackedAndUnpacked;
  bool unpackedLast = false;  // It needs the values of entries that are packed after it.

  // Outside its gate an entry writes nothing, or leaves its field alone. `gate` holds for both directions.
  Gate gate;
  Gate packGate;
  Gate unpackGate;

  // A converter takes the place of the plain rule for its direction.
  Converter unpack;
  Converter pack;
};

struct EntryKey {
  int item;
  FieldId field;

  friend constexpr bool operator==(const EntryKey&, const EntryKey&) = default;
};

struct MapRow {
  EntryKey key;
  EntrySpec options;

  EntryKey GetKey() const { return key; }
};

MapRow Entry(int item, FieldId field, EntrySpec options = {});

using FixUp = std::function<void(FI_LIST& db, Version asRead)>;

struct ItemMap {
  RowList<MapRow> rows;       // Items are packed, and so sent and saved, in the order of their first entries.
  std::vector<FixUp> fixUps;  // Run in order when all is unpacked, to supply what an older database lacks.

  EntrySpec& operator[](const EntryKey& key) { return rows[key].options; }
};

}  // namespace kpt
