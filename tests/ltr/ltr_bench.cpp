#include "ltr/ltr_bench.h"

#include <algorithm>

#include "fields/wn_data_page.h"
#include "support/desktop_bench.h"

namespace kpt::k7185 {

void LtrBench::Fill(std::initializer_list<std::pair<FieldId, std::string>> entries, int row) {
  for (const auto& [field, text] : entries) EXPECT_EQ(Type(field, text, row), "") << field.identifier << " " << text;
}

void LtrBench::SetBlock(int row, int lastChannel, const std::string& rx, const std::string& tx) {
  AddRows(channelBlocks, row + 1);
  Fill({{channelBlocks_chanStop, std::to_string(lastChannel)}, {channelBlocks_rxFreq, rx}, {channelBlocks_txFreq, tx}},
       row);
}

void LtrBench::ListSystems(const std::vector<int>& numbers) {
  for (int row = 0; const int number : numbers) {
    AddRows(systemList, row + 1);
    Fill({{systemList_systemNumber, std::to_string(number)}}, row++);
  }
}

std::string LtrBench::Validate(std::string_view title) {
  test::DesktopBench desktop;
  WN_DATA_PAGE page(desktop.services, db, *std::ranges::find(product.pages, title, &PageForm::title));
  program.finalValidationActive = true;
  const Verdict verdict = page.ValidateForFinal();
  program.finalValidationActive = false;
  std::string message = TakeMessages();
  EXPECT_EQ(verdict == Verdict::Accept, message.empty());
  return message;
}

std::string LtrBench::ValidateForFinal() {
  for (const std::string_view title : product.finalValidation) {
    if (std::string message = Validate(title); !message.empty()) return message;
  }
  return {};
}

LtrBench::Items LtrBench::Image(Version version) {
  Items items;
  for (const RI_ITEM& item : database.GetMap().PackAll(version)) items[item.GetNumber()] = ToHex(item.GetBuffer());
  return items;
}

bool LtrBench::Read(const Items& items, Version version) {
  RI_LIST image;
  for (const auto& [number, hex] : items) image.FindOrAdd(number).Overwrite(FromHex(hex));
  const Identity identity{product.database.productText(db), version.ToText()};
  return database.Take(identity, std::move(image), Operation::Read) == Database::Outcome::Taken;
}

}  // namespace kpt::k7185
