/*
 * Writes the database to a file and reads it back. Saving packs the items at the newest version
 * and builds the whole text in memory before the host replaces the file, so a refused packing
 * never reaches the disk. Loading reads two header messages, then gathers the items in an image,
 * which the database gets only if every message could be read.
 */
#include "database/ri_file.h"

#include <utility>

namespace kpt {
namespace {

constexpr int HeaderItem = 0;
constexpr std::size_t LongestHeaderText = 32;

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

std::string HeaderText(const IO_MSG& message) {
  return std::string(message.data.begin(), message.data.end()).substr(0, LongestHeaderText);
}

}  // namespace

RI_FILE::SaveResult RI_FILE::Save(platform::Host& host, const std::string& path) const {
  const std::optional<std::string> bytes = Encode();
  if (!bytes) return SaveResult::Failed;
  const platform::ReplaceResult result = host.ReplaceFile(path, *bytes);
  if (!result.error) return SaveResult::Saved;
  return result.CouldNotOpen() ? SaveResult::CouldNotOpen : SaveResult::Failed;
}

Database::Outcome RI_FILE::Load(const std::string& path) const {
  const platform::FileContent file = platform::ReadFile(path);
  // A file that cannot be read gives the same outcome as one for another product.
  return file.error ? Database::Outcome::WrongProduct : Decode(file.bytes);
}

std::optional<std::string> RI_FILE::Encode() const {
  const DatabaseDefinition& definition = database_.GetDefinition();
  const std::string product = definition.productText(database_.GetFields());
  if (product.empty()) return std::nullopt;

  std::string bytes = WriteMessage(HeaderItem, BytesOf(product));
  bytes += WriteMessage(HeaderItem, BytesOf(definition.newest.ToText()));
  try {
    for (const RI_ITEM& item : database_.GetMap().PackAll(definition.newest)) {
      // One item too long for the codec to read back would spoil the whole file, so it stops the
      // save.
      if (!codec_.CanRead(item.GetBuffer().size())) return std::nullopt;
      bytes += WriteMessage(item.GetNumber(), item.GetBuffer());
    }
  } catch (const PackRefused& refusal) {
    // PackAll refuses by throwing; the reason is reported here and the caller just gets no bytes.
    database_.GetFields().Report(refusal.what());
    return std::nullopt;
  }
  return bytes;
}

Database::Outcome RI_FILE::Decode(std::string_view bytes) const {
  const std::optional<IO_MSG> product = ReadMessage(bytes);
  // ReadMessage moves the view past what it read, so these calls must follow the order in the
  // file.
  const std::optional<IO_MSG> version = product ? ReadMessage(bytes) : std::nullopt;
  if (!product || !version) return Database::Outcome::Corrupt;

  const Identity identity{HeaderText(*product), HeaderText(*version)};
  if (std::optional<RI_LIST> image = ReadItems(bytes)) {
    return database_.Take(identity, std::move(*image), Operation::Load);
  }
  // With damaged items the identity still decides: only a file that passes the check is called
  // corrupt.
  return database_.Check(identity, Operation::Load) ? Database::Outcome::Corrupt : Database::Outcome::WrongProduct;
}

std::string RI_FILE::WriteMessage(int item, const Bytes& data) const {
  std::string text;
  for (const std::string& record : codec_.Write({.request = RQ_FILE_RECORD, .item = item, .data = data}))
    text += record;
  if (!text.empty()) text += '\0';
  return text;
}

std::optional<IO_MSG> RI_FILE::ReadMessage(std::string_view& bytes) const {
  IO_MSG message{.request = RQ_FILE_RECORD};
  if (codec_.Read(bytes, message) != LinkCode::Ok) return std::nullopt;
  return message;
}

std::optional<RI_LIST> RI_FILE::ReadItems(std::string_view bytes) const {
  RI_LIST image;
  // Skipping comes before each test for the end, so what is skipped at the end of the file does
  // not count as another message.
  for (codec_.SkipToData(bytes); !bytes.empty(); codec_.SkipToData(bytes)) {
    const std::optional<IO_MSG> message = ReadMessage(bytes);
    if (!message) return std::nullopt;
    // A repeated number goes to the same item: 2 bytes after an earlier 4 replace the first two
    // and keep the rest. A message without data adds no item.
    if (!message->data.empty()) image.FindOrAdd(message->item).Overwrite(message->data);
  }
  return image;
}

}  // namespace kpt
