/*
 * Builds the network identity page at level 4, with no enabling rule.
 */
#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

PageForm WN_NETWORK_IDENTITY() {
  PageForm page{.title = "Network - Identity", .level = 4};
  // The SYNC row alone asks for level 2 on this level 4 page, and its help, 196, falls outside the
  // run of 107 to 113 that the other rows follow. ntIdentCode is this release's own number field:
  // the name declared in this namespace hides the one that the using directive brings in, so no
  // qualifier is needed.
  page.elements = {
      Row(ntType, {.line = 1, .label = {"Network Type", 4}, .level = 4, .column = 51, .help = 107}),
      Row(ntIdentCode,
          {.line = 2, .label = {"Network Identity Code", 4}, .level = 4, .column = 51, .width = 3, .help = 108}),
      Row(sYNC, {.line = 3, .label = {"SYNC sequence", 4}, .level = 2, .column = 51, .width = 4, .help = 196}),
      Row(areaFldLen,
          {.line = 5, .label = {"Area Field Length (LA)", 4}, .level = 4, .column = 51, .width = 1, .help = 109}),
      Row(zoneFldLen,
          {.line = 6, .label = {"Zone Field Length (LZ)", 4}, .level = 4, .column = 51, .width = 1, .help = 110}),
      Row(silFldLen,
          {.line = 7, .label = {"SIL  Field Length (LSIL)", 4}, .level = 4, .column = 51, .width = 1, .help = 111}),
      Row(numPresselOnMsg, {.line = 9,
                            .label = {"Number of Pressel On  Messages (NPON)", 4},
                            .level = 4,
                            .column = 51,
                            .width = 1,
                            .help = 112}),
      Row(numPresselOffMsg, {.line = 10,
                             .label = {"Number of Pressel Off Messages (NPOFF)", 4},
                             .level = 4,
                             .column = 51,
                             .width = 1,
                             .help = 113}),
  };
  return page;
}

}  // namespace kpt::r211
