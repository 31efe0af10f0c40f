/*
 * Builds the group page for both programs. The layout is written once and takes the heading as an
 * argument; the version without arguments supplies the K7185's wording, and the K7180 passes its
 * own.
 */
#include "ltr/k7185/fields.h"
#include "ltr/k7185/forms/forms.h"

namespace kpt::k7185 {

PageForm WN_LTR_GROUP_DATA(std::string_view heading) {
  PageForm page{.title = "Group Data", .level = Service};
  page.elements = {
      Row(currentSystemGP, {.line = 0, .label = {"Current System", 1}, .level = DisplayOnly, .column = 28, .width = 2}),
      Row(currentSystemTypeGP, {.line = 0, .label = {"Current System Type", 37}, .level = DisplayOnly, .column = 60}),
      Row(borderOffsetGP, {.line = 2, .label = {"Border Offset", 1}, .column = 28}),
      Label({.line = 4, .column = 1, .text = heading}),
      TableWindow(groupData, {.line = 7, .column = 1, .width = 77, .height = 11}),
      Row(groupData_groupNumber, {.column = 0, .width = 1}),
      Row(groupData_decodeID, {.column = 4, .width = 6}),
      Row(groupData_encodeID, {.column = 14, .width = 6}),
      Row(groupData_idType, {.column = 24}),
      Row(groupData_scanList, {.column = 35}),
      Row(groupData_receivedCallIndic, {.column = 41}),
      Row(groupData_extAlert, {.column = 46}),
      Row(groupData_talkAround, {.column = 51}),
      Row(groupData_convChannel, {.column = 57, .width = 4}),
      Row(groupData_txInhibit, {.column = 64}),
      Row(groupData_borderOffsetGroup, {.column = 70}),
      Label({.line = 18, .column = 17, .text = RowKeysHint, .width = 46}),
      Row(previousGroup, {.line = 20, .column = 20}),
      Row(nextGroup, {.line = 20, .column = 40}),
  };
  return WithHelp(11, page);
}

// Column positions in this text are fixed by the rows above, such as the decode ID at 4 and the
// encode ID at 14.
PageForm WN_LTR_GROUP_DATA() {
  return WN_LTR_GROUP_DATA(
      "GRP  Decode    Encode      LTR     In    Rx   Ext  Talk  CONV   CONV  CONV \n"
      "NO.    ID        ID        ID      Scan  Call Alrt Arnd/ Chan   Inbt  Brd \n"
      "                           Type    List  Indic     Smplx  #     Busy Offset ");
}

}  // namespace kpt::k7185
