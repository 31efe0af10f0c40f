// The steps of reading and programming a radio.
#include <algorithm>
#include <charconv>
#include <utility>

#include "link/dv_link.h"
#include "link/wn_radio.h"
#include "platform/text.h"

namespace kpt {
namespace {

enum ConfigurationValue { RadioType, SoftwareVersion, DatabaseVersion, Partition };

constexpr std::size_t LongestValue = 16;
constexpr std::size_t SizeDigits = 4;
constexpr unsigned LargestItem = 4096;
constexpr int MostOddSizes = 3;

bool IsLetterOrDigit(char c) { return IsDigit(c) || IsUpper(ToUpper(c)); }

}  // namespace

void WN_RADIO::OnReply(const IO_MSG& reply) {
  switch (reply.request) {
    case RQ_CONFIRM: return Command(EV_RADIO_READ_CONFIG, {.code = EV_LINK_READ_CONFIG});
    case RQ_READ_CONFIG: return TakeConfiguration(reply.configuration);
    case RQ_SELECT_DATABASE: return BeginTransfer();
    case RQ_READ_SIZE: return TakeSize(reply.data);
    case RQ_READ_LIST:
      if (reply.data.empty()) Report("WARNING! No items in Radio Database");
      return ReadItems({reply.data.begin(), reply.data.end()});
    case RQ_READ_ITEM:
      if (!reply.data.empty()) image_.FindOrAdd(reply.item).Overwrite(reply.data);
      ++done_;
      return ReadNextItem();
    case RQ_ENTER_PROGRAMMING: return WriteNextItem();
    case RQ_WRITE_ITEM: ++done_; return WriteNextItem();
    case RQ_EXIT_PROGRAMMING: return ReadItems(database_.GetMap().GetRadioOwnedItems());
    default: return OnPromptAfterFatalError();
  }
}

void WN_RADIO::TakeConfiguration(const std::vector<Bytes>& values) {
  const auto bytesOf = [&values](int index) {
    return std::span(values[index]).first(std::min(values[index].size(), LongestValue));
  };
  const auto textOf = [&bytesOf](int index) { return std::string(bytesOf(index).begin(), bytesOf(index).end()); };

  // The oldest radios send numbers where the others send texts.
  const std::string type = textOf(RadioType);
  const bool readable = std::ranges::all_of(type.substr(0, type.find('\0')), IsLetterOrDigit);
  for (const int index : Indexes(std::ssize(valueFields_))) {
    const std::string text = readable && index != Partition ? textOf(index) : HexDigits(bytesOf(index));
    valueFields_[index]->SetText(text.substr(0, text.find('\0')));
  }

  identity_ = {type, textOf(DatabaseVersion)};
  const std::optional<Version> version = database_.Check(identity_, operation_);
  // What the check itself has to say comes first.
  GetServices().windows.RunUntil([this] { return !GetServices().program.messagePending; });
  if (!version) return Report("ERROR! The Radio Type and Database version are incorrect for this Product.");
  version_ = *version;
  SelectDatabase();
}

void WN_RADIO::SelectDatabase() {
  const DatabaseDefinition& definition = database_.GetDefinition();
  const int count = definition.countDatabases ? definition.countDatabases(identity_) : 0;
  const int chosen = definition.databaseField ? database_.GetFields()[*definition.databaseField].GetValue() : 0;

  if (count == 0 && (chosen == 0 || chosen == 1)) return BeginTransfer();
  if (chosen >= 0 && chosen <= count) {
    return Command(EV_RADIO_SELECT_DATABASE, {.code = EV_LINK_SELECT_DATABASE, .raw = std::max(chosen, 1)});
  }
  Report(count == 0 ? "Radio does not support multiple databases. Please set Current Database to 1."
                    : Format("ERROR! Current Database number out of range. This radio contains %d databases.", count));
  Close();
}

void WN_RADIO::BeginTransfer() {
  if (operation_ == Operation::Read) return Command(EV_RADIO_READ_SIZE, {.code = EV_LINK_READ_SIZE});
  try {
    image_ = database_.GetMap().PackAll(version_);
  } catch (const PackRefused& refusal) {
    statusLine_.SetText("");
    return Report(refusal.what());
  }
  if (!image_.empty()) return Command(EV_RADIO_ENTER_PROGRAMMING, {.code = EV_LINK_ENTER_PROGRAMMING});
  Report("WARNING! No Items to Write");
  Finish();
}

void WN_RADIO::TakeSize(const Bytes& digits) {
  const std::string text(digits.begin(), std::ranges::find(digits, 0));
  if (text.size() > SizeDigits) {
    Report("WARNING! Unusual Database Size, bigger then 4 digits. Requesting Size again.");
    // Asking for ever would leave the user no moment in which to cancel.
    interrupted_ = ++oddSizes_ % MostOddSizes == 0;
    return interrupted_ ? OfferRetry() : Send(command_);
  }
  unsigned size = 0;
  std::from_chars(text.data(), text.data() + text.size(), size, 16);
  if (size <= LargestItem) return Command(EV_RADIO_READ_LIST, {.code = EV_LINK_READ_LIST});
  Report(
      "SYSTEM_ERROR! The size of the largest item is greater than the size of this program's buffer. Please report "
      "this error.");
}

void WN_RADIO::ReadItems(std::vector<int> numbers) {
  itemNumbers_ = std::move(numbers);
  done_ = 0;
  progressBar_->SetPercent(0);
  if (itemNumbers_.empty()) return Finish();
  ReadNextItem();
}

void WN_RADIO::ReadNextItem() {
  ShowProgress(itemNumbers_.size());
  if (done_ == itemNumbers_.size()) return MapItems();
  Command(EV_RADIO_READ_ITEMS, {.code = EV_LINK_READ_ITEM, .raw = itemNumbers_[done_]});
}

void WN_RADIO::WriteNextItem() {
  ShowProgress(image_.size());
  if (done_ == image_.size()) return Command(EV_RADIO_EXIT_PROGRAMMING, {.code = EV_LINK_EXIT_PROGRAMMING});
  Command(EV_RADIO_WRITE_ITEMS, {.code = EV_LINK_WRITE_ITEM, .data = image_[done_]});
}

void WN_RADIO::MapItems() {
  ShowState(EV_RADIO_MAP_ITEMS);
  progressBar_->SetPercent(0);
  const Database::Outcome outcome = operation_ == Operation::Read
                                        ? database_.Take(identity_, std::move(image_), operation_)
                                        : database_.TakeRadioOwned(std::move(image_), version_);
  if (outcome == Database::Outcome::Taken) return Finish();
  statusLine_.SetText("");
  Report(Format("ERROR! Invalid or corrupted Data File: %s.", identity_.product.c_str()));
}

}  // namespace kpt
