// The pages of the K7185 database. All fields of a page share its help topic.
#pragma once

#include <string_view>

#include "fields/form.h"

namespace kpt::k7185 {

PageForm WN_LTR_SPECIFICATIONS();
PageForm WN_LTR_RADIO_DEPENDENT_DATA();
PageForm WN_LTR_SYSTEM_DEFINITIONS();
PageForm WN_LTR_SYSTEM_DATA();
PageForm WN_LTR_GROUP_DATA(std::string_view heading);
PageForm WN_LTR_GROUP_DATA();
PageForm WN_LTR_TIMER_INFORMATION_1();
PageForm WN_LTR_TIMER_INFORMATION_2();
PageForm WN_LTR_CHANNEL_BLOCK_DEFINITIONS();

// The access level that either password gives.
inline constexpr int Service = 4;

inline constexpr std::string_view RowKeysHint = "<F2> To Insert A Row | <F3> To Delete A Row";

inline PageForm WithHelp(int topic, PageForm page) {
  for (FormElement& element : page.elements) {
    if (auto* row = std::get_if<RowLayout>(&element.layout)) row->help = topic;
  }
  return page;
}

}  // namespace kpt::k7185
