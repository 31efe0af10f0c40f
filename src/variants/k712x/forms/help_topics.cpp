/*
 * Hands the product a table with the help topic numbers of each page, listed under the page's
 * title. The numbers carry no field names, so their order is all that ties them to the page.
 */
#include "variants/k712x/forms/forms.h"

namespace kpt::k712x {

void NumberHelpTopics(Product& product) {
  // The lists run parallel to the rows of the forms, without labels and table windows. Unit -
  // Identity has 14 numbers for 14 rows, with 149 twice for the low and high end of one range. In
  // Unit - Preset Calls the zeros hold the places of maxNumOfStr and accessRange. A row that is
  // added, removed or moved in a form needs the same change here.
  const PageTopics pages[] = {
      {"Specifications", {141, 7, 136, 197, 8, 9, 10, 11, 13, 13, 13, 13, 13, 145, 145, 146}},
      {"Unit - Identity", {14, 147, 15, 16, 17, 148, 149, 149, 150, 150, 18, 151, 139, 152}},
      {"Unit - Acquisition Data", {19, 20, 21, 21, 21, 22}},
      {"Unit - Preset Calls", {23, 0, 0, 153, 154}},
      {"Unit - Conventional Channels", {28, 29, 198, 30, 31, 32, 33, 34}},
      {"Unit - Economiser", {35, 35, 35, 35, 36, 36, 36, 36, 37}},
      {"Unit - External Call Facility", {38, 39, 40, 41, 42, 43}},
      {"Unit - Alert Parameters", {44, 45, 46, 47, 48, 49, 50, 51, 52, 137, 53, 54, 55, 56, 57, 59, 60}},
      {"Unit - Miscellaneous Controls", {61, 62, 63, 64, 65, 66, 67, 68, 187, 69, 70, 71, 140}},
      {"Unit - Diagnostics", {74}},
      {"Unit - UIM Setup", {13, 155, 155, 156, 157, 158, 159, 160, 161}},
      {"Unit - Data Parameters", {163, 164, 188, 165, 166, 167, 168, 169, 170, 171, 172, 173}},
      {"Own Fleet Identity", {75, 76, 77, 78, 79, 174, 175, 176, 177, 178}},
      {"Own Fleet Parameters", {179, 180, 181, 182, 80, 81, 82, 83, 84, 183, 138}},
      {"Network - Identity", {85, 86, 184, 87, 88, 89, 90, 91, 143, 144}},
      {"Network - Parameters", {92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106,
                                107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121}},
      {"Network - Hunt Parameters", {189, 190, 191, 191, 192, 193, 194, 195, 196, 124, 185, 186, 125, 126, 127, 128}},
      {"Network - Trunked Channel Blocks", {129, 130, 131, 132, 133, 134, 135, 199, 200}},
  };
  product.SetHelpTopics(pages);
}

}  // namespace kpt::k712x
