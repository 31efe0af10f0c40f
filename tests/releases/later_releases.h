// What a file of an earlier release must keep when a later release loads it.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/product.h"
#include "support/database_bench.h"

namespace kpt::test {

// Each element that is shown, under its field's identifier.
inline std::map<std::string_view, std::vector<std::string>> ValuesOf(const FI_LIST& db) {
  std::map<std::string_view, std::vector<std::string>> values;
  for (const auto& item : db.GetItems()) {
    std::vector<std::string>& texts = values[item->GetId().identifier];
    for (const int element : Indexes(item->GetElementCount())) {
      if (item->IsShown(element)) texts.push_back(item->GetText(element));
    }
  }
  return values;
}

// New databases of the releases, into which a file is loaded.
class LaterReleases {
 public:
  explicit LaterReleases(std::vector<Product> releases) : releases_(std::move(releases)) {
    for (const Product& release : releases_) benches_.push_back(std::make_unique<DatabaseBench>(release.database));
  }

  std::span<const Product> GetProducts() const { return releases_; }
  DatabaseBench& operator[](std::size_t release) { return *benches_.at(release); }

  // Whether every release has the field, and with that choice.
  bool Share(std::string_view identifier, std::string_view choice = {}) const {
    return std::ranges::all_of(benches_, [&](const auto& bench) {
      FI_BASE* theirs = bench->db.Find(identifier);
      if (choice.empty() || !theirs) return theirs != nullptr;
      const auto* values = dynamic_cast<FI_CHOICE*>(theirs);
      return values && std::ranges::count(values->GetValues(), choice, &ChoiceValue::text) > 0;
    });
  }

  // Gives every choice and number of the database, but those named, one of the values that the releases share, taking
  // turns by the field's place and the round: neighbouring fields differ, so that a value read from the bits of another
  // field shows, and over two rounds every field with two values takes both. A number takes its lowest or its highest
  // (at most 200).
  void SetValues(FI_LIST& db, const std::set<std::string_view>& kept, int round) const {
    int place = round;
    for (const auto& item : db.GetItems()) {
      const std::string_view identifier = item->GetId().identifier;
      if (kept.contains(identifier) || !Share(identifier)) continue;
      ++place;
      if (auto* number = dynamic_cast<FI_INTEGER*>(item.get()); number && !number->GetTable()) {
        number->SetValue(place % 2 == 0 ? std::min(number->GetUpperBound(), 200) : number->GetLowerBound());
      }
      auto* choice = dynamic_cast<FI_CHOICE*>(item.get());
      if (!choice) continue;
      std::vector<std::string_view> shared;
      for (const ChoiceValue& value : choice->GetValues()) {
        if (Share(identifier, value.text)) shared.push_back(value.text);
      }
      if (shared.empty()) continue;
      for (const int element : Indexes(item->GetElementCount())) {
        choice->SetValueByStr(shared[place % shared.size()], element);
      }
    }
  }

 private:
  std::vector<Product> releases_;
  std::vector<std::unique_ptr<DatabaseBench>> benches_;
};

}  // namespace kpt::test
