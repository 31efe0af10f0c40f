#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "database/database.h"
#include "fields/form.h"
#include "link/link_limits.h"
#include "services/dialog_layouts.h"

namespace kpt {

// The help topics of a page's rows, in their order.
struct PageTopics {
  std::string_view title;
  std::vector<int> topics;
};

// All that makes the frame one program of the family.
struct Product {
  // The two lines that head the title box.
  std::string_view versionLine;
  std::string_view purposeLine;

  DatabaseDefinition database;
  std::vector<PageForm> pages;                    // In the order of the Edit menu.
  std::vector<std::string_view> finalValidation;  // The titles of the pages that take part, in their order.

  int helpTopics = 0;                // The most that the help file may hold.
  std::uint32_t lowMemory = 150000;  // A smaller heap at start is warned of.
  LinkLimits link;
  DialogLayouts layouts;

  // For a related program that states its differences. A title that no page has throws.
  PageForm& PageOf(std::string_view title) {
    return pages.at(std::ranges::find(pages, title, &PageForm::title) - pages.begin());
  }
  // For a related program that numbers the help topics otherwise.
  void SetHelpTopics(std::span<const PageTopics> topics) {
    for (const auto& [title, rows] : topics) PageOf(title).SetHelpContexts(rows);
  }
};

}  // namespace kpt
