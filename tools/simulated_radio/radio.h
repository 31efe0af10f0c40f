#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulated_radio/contents.h"
#include "simulated_radio/fault.h"

namespace kpt::sim {

// One request as the computer sent it, and the reply as the computer gets it.
struct Exchange {
  std::string request;
  std::string reply;

  bool operator==(const Exchange&) const = default;
};

// One attempt to write an item: the data accepted from its first record onward.
struct Write {
  int database = 1;
  int item = 0;
  Bytes bytes;

  bool operator==(const Write&) const = default;
};

// Answers in which a radio may differ from the usual one.
struct Quirks {
  char acknowledgement = '\x06';
  std::optional<std::string> size;  // Usually the size of the largest item, as four hexadecimal digits.
  std::optional<Bytes> itemList;    // Usually the numbers of the items held, in rising order.
};

// A radio as its serial socket shows it: bytes in, bytes out, and no notion of time.
class Radio {
 public:
  explicit Radio(Contents contents = {}, Quirks quirks = {});

  // Takes bytes in pieces of any size, and gives the replies to the requests that they complete.
  std::string Receive(std::string_view bytes);

  void SetFault(std::optional<Fault> fault) { fault_ = std::move(fault); }

  const Contents& GetContents() const { return contents_; }
  const Items& Database(int number = 1) const { return contents_.databases.at(static_cast<std::size_t>(number - 1)); }
  const std::vector<Exchange>& Exchanges() const { return exchanges_; }
  const std::vector<Write>& Writes() const { return writes_; }
  bool IsProgramming() const { return mode_ == Mode::Programming; }
  bool HasHungUp() const { return hungUp_; }

 private:
  enum class Mode { InService, Alerted, Commands, Programming };

  std::string Converse(const std::string& request);
  std::string Answer(std::string_view request);
  std::string RunCommand(char letter, std::string_view digits);
  std::string Configuration() const;
  std::string Size() const;
  std::string ItemList() const;
  std::string ReadItem(int item) const;
  std::string SelectDatabase(int number);
  std::string WriteRecord(const Bytes& record);

  Contents contents_;
  Quirks quirks_;
  std::optional<Fault> fault_;
  std::vector<Exchange> exchanges_;
  std::vector<Write> writes_;

  std::string request_;
  Mode mode_ = Mode::InService;
  int database_ = 1;
  std::optional<int> nextSequence_;  // Set while the last write may be continued.
  bool hungUp_ = false;
};

}  // namespace kpt::sim
