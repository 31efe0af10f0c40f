#pragma once

#include <array>
#include <vector>

#include "database/database.h"
#include "database/io_msg.h"
#include "fields/wn_page.h"
#include "kit/button.h"
#include "kit/text_field.h"
#include "services/wn_progress_bar.h"
#include "services/wn_status_line.h"

namespace kpt {

// Reads the radio or programs it, one command to the link at a time:
//
//   connect, configuration, [select database], size, list, read items, unpack
//   connect, configuration, [select database], pack, enter, write items, exit, read the radio's own items, unpack those
//
// The fields change only in the last step.
class WN_RADIO final : public WN_PAGE {
 public:
  WN_RADIO(Services& services, Database& database, Operation operation);

  kit::Reply Event(const kit::Event& event) override;

 private:
  void Start();
  void Close();
  // Gives the link the command of a state of the sequence.
  void Command(kit::EventCode state, kit::Event command);
  void Send(const kit::Event& command);
  void OnReply(const IO_MSG& reply);
  void OnFatalError(std::string_view text);
  void OnPromptAfterFatalError();
  void OfferRetry();
  void Retry();
  void Finish();

  void TakeConfiguration(const std::vector<Bytes>& values);
  void SelectDatabase();
  void BeginTransfer();
  void TakeSize(const Bytes& digits);
  void ReadItems(std::vector<int> numbers);
  void ReadNextItem();
  void WriteNextItem();
  void MapItems();

  void ShowState(kit::EventCode state) { statusLine_.SetText(WN_STATUS_LINE::GetStateText(state)); }
  void ShowProgress(std::size_t total) { progressBar_->SetPercent(static_cast<int>(done_ * 100 / total)); }
  void SetButton(kit::EventCode value, std::string_view text);
  void Report(std::string_view text) const { GetServices().messages.Report(text); }

  Database& database_;
  Operation operation_;
  int port_;

  WN_STATUS_LINE& statusLine_;
  WN_PROGRESS_BAR* progressBar_ = nullptr;
  kit::Button* button_ = nullptr;
  std::array<kit::TextField*, 4> valueFields_{};

  kit::EventCode state_;
  kit::Event command_;        // That of the state.
  bool interrupted_ = false;  // The radio has answered the command with a fatal error.
  int oddSizes_ = 0;

  Identity identity_;
  Version version_;
  RI_LIST image_;
  std::vector<int> itemNumbers_;  // Those to read.
  std::size_t done_ = 0;
};

}  // namespace kpt
