#pragma once

#include <vector>

#include "database/ri_item.h"

namespace kpt {

enum Request {
  RQ_PROMPT = 1,
  RQ_ATTENTION,
  RQ_CONFIRM,
  RQ_READ_CONFIG,
  RQ_READ_ITEM,
  RQ_WRITE_ITEM,
  RQ_READ_LIST,
  RQ_READ_SIZE,
  RQ_ENTER_PROGRAMMING,
  RQ_FILE_RECORD,
  RQ_SELECT_DATABASE,
  RQ_EXIT_PROGRAMMING,
};

// One request or reply on the link, or one message of a data file.
struct IO_MSG {
  Request request = RQ_PROMPT;
  int item = 0;  // Or the number of the database to select.
  Bytes data;
  std::vector<Bytes> configuration;  // Radio type, software version, database version and partition.
};

}  // namespace kpt
