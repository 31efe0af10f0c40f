#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "database/database.h"
#include "database/lk_record.h"
#include "platform/host.h"

namespace kpt {

// The data file: the product text, the version and then every radio item, each a message of 'f' records that end in
// CR LF, with a NUL after its last record.
class RI_FILE {
 public:
  enum class SaveResult { Saved, CouldNotOpen, Failed };

  RI_FILE(Database& database, int bufferSize) : database_(database), codec_("\r\n", '\0', bufferSize) {}

  // Unless they succeed, Save leaves the old file as it was, and Load the fields.
  SaveResult Save(platform::Host& host, const std::string& path) const;
  Database::Outcome Load(const std::string& path) const;

  // The same for a file's bytes. Encode gives none for data that could not be loaded again.
  std::optional<std::string> Encode() const;
  Database::Outcome Decode(std::string_view bytes) const;

 private:
  std::string WriteMessage(int item, const Bytes& data) const;
  std::optional<IO_MSG> ReadMessage(std::string_view& bytes) const;
  std::optional<RI_LIST> ReadItems(std::string_view bytes) const;

  Database& database_;
  LK_RECORD codec_;
};

}  // namespace kpt
