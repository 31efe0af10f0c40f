// A page with a field of every kind and a table, and a bench on which to use it.
#pragma once

#include <gmock/gmock.h>

#include "fields/common_rules.h"
#include "fields/wn_data_page.h"
#include "support/desktop_bench.h"

namespace kpt::sample {

namespace keys = kit::keys;

FIELD(NumberId, level);
FIELD(TextId, name);
FIELD(ChoiceId, timer);
FIELD(NumberId, delay);
FIELD(ChoiceId, power);
FIELD(NumberId, serial);
FIELD(TableId, channels);
FIELD(NumberId, channels_number);
FIELD(NumberId, channels_frequency);
FIELD(ChoiceId, channels_scan);
FIELD(NumberId, tones);

inline constexpr ChoiceValue Powers[] = {{"Low", 1}, {"High", 5}, {"Boost", 9}};

inline void Enable(FI_LIST& db) { db[delay].SetEnabled(db[timer].IsOn()); }

inline Schema MakeSchema() {
  return {
      .rows = {
          Number(level, {.initial = 10, .min = 5, .max = 255, .step = 5}),
          Text(name, {.length = 4,
                      .initial = "AB",
                      .check = [](FI_LIST& db) { return CheckCharacters(db, name, "ABC", "Bad %s"); }}),
          Choice(timer, {.width = 8,
                         .values = DisabledEnabled,
                         .changed =
                             [](FI_LIST& db, FieldEvent /*event*/) {
                               Enable(db);
                               return Verdict::Accept;
                             }}),
          Number(delay, {.initial = 33, .max = 99}),
          Button(power, {.width = 5, .values = Powers}),
          Number(serial, {.initial = 777, .max = 999}),
          Table(channels, {.rows = {.initial = 1, .min = 0, .max = 5}}),
          Number(channels_number, {.initial = [](FI_LIST& db) { return LowestFreeNumber(db, channels_number, 101); },
                                   .min = 101,
                                   .max = 110}),
          Number(channels_frequency, {.initial = 450'000'000, .max = 470'000'000, .step = 12'500, .scale = Megahertz}),
          Choice(channels_scan, {.width = 8, .values = DisabledEnabled}),
          Number(tones, {.initial = 7, .max = 9, .perRow = {.fields = {.initial = 1, .min = 0, .max = 3}}}),
      }};
}

inline PageForm MakeForm() {
  PageForm page{.title = "Sample", .enabling = Enable};
  page.elements = {
      Row(level, {.line = 0, .label = {"Level", 0}, .column = 10, .width = 3, .help = 41}),
      Row(name, {.line = 1, .label = {"Name", 0}, .column = 10, .width = 4}),
      Row(timer, {.line = 2, .column = 10}),
      Row(delay, {.line = 2, .column = 22, .width = 2, .unit = {"s", 26}}),
      Row(power, {.line = 3, .level = 2, .column = 10}),
      Row(serial, {.line = 3, .level = DisplayOnly, .column = 22, .width = 3}),
      TableWindow(channels, {.line = 4, .column = 2, .width = 40, .height = 4}),
      Row(channels_number, {.column = 1, .width = 3}),
      Row(channels_frequency, {.label = {"/", 6}, .column = 8, .width = 9}),
      Row(channels_scan, {.column = 20}),
      Row(tones, {.line = 8, .label = {"Tones", 0}, .column = 10, .width = 1}),
  };
  return page;
}

// A test changes the schema and the form as it needs, and then starts or opens.
class PageTest : public testing::Test, public test::DesktopBench {
 protected:
  PageTest() { services.program.accessLevel = 2; }

  FI_LIST& Db() {
    if (!db_) db_.emplace(schema, services.program, services.messages);
    return *db_;
  }
  WN_DATA_PAGE& Open() { return windows.Add(std::make_unique<WN_DATA_PAGE>(services, Db(), form)); }

  // "level", or "channels_number 2" beyond the first element.
  std::string Focus() const {
    const auto* widget = dynamic_cast<const FieldWidget*>(windows.Top()->Focused());
    if (!widget) return "";
    const int element = widget->GetElement();
    return std::string(widget->GetItem().GetId().identifier) + (element > 0 ? " " + std::to_string(element) : "");
  }
  void TabTo(std::string_view field) {
    for (int tabs = 0; tabs < 30 && Focus() != field; ++tabs) Press({keys::Tab});
    ASSERT_EQ(Focus(), field);
  }
  std::vector<int> Numbers() {
    std::vector<int> numbers;
    for (const int row : Db()[channels].Rows()) numbers.push_back(Db()[channels_number].GetValue(row));
    return numbers;
  }

  Schema schema = MakeSchema();
  PageForm form = MakeForm();

 private:
  std::optional<FI_LIST> db_;
};

}  // namespace kpt::sample
