#include "releases/2.57/forms/forms.h"

namespace kpt::r257 {

void NumberHelpTopics(Product& product) {
  const PageTopics pages[] = {
      {"Specifications", {7, 232, 215, 8, 9, 10, 11, 91, 92, 93, 94, 181, 182, 182, 183}},
      {"Unit - Identity", {13, 184, 14, 15, 16, 185, 20, 20, 21, 21, 17, 18, 211, 19}},
      {"Unit - Acquisition Data", {22, 23, 24, 24, 24, 25}},
      {"Unit - Preset Calls", {26, 27, 28, 29}},
      {"Unit - Status Labels", {171, 172}},
      {"Unit - Conventional Channels", {30, 31, 233, 32, 33, 34, 35, 36}},
      {"Unit - Economiser", {37, 37, 37, 37, 38, 38, 38, 38, 39}},
      {"Unit - External Call Facility", {40, 41, 42, 43, 44, 45}},
      {"Unit - Alert Parameters", {46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 186, 56, 57, 58, 59, 60, 61, 62, 63}},
      {"Unit - Dialling Facilities", {64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78}},
      {"Unit - Miscellaneous Controls", {79, 80, 81, 82, 83, 84, 85, 86, 213, 87, 88, 89, 90, 187, 212, 230, 231}},
      {"Unit - UIM Setup", {218, 179, 179, 173, 174, 175, 176, 177, 178}},
      {"Unit - Data Parameters", {188, 189, 190, 219, 220, 191, 192, 194, 195, 196, 197, 198, 199, 200}},
      {"Unit - Lookup Table for 5 Digit Interfleet Calls", {95, 96, 97, 169, 99}},
      {"Unit - Diagnostics", {102}},
      {"Own Fleet Identity", {103, 104, 170, 106, 107, 201, 202, 203, 204, 205}},
      {"Own Fleet Parameters", {108, 109, 110, 111, 112, 113, 114, 115, 152, 116, 210}},
      {"Network - Identity", {117, 118, 206, 119, 120, 121, 122, 123, 216, 217}},
      {"Network - Parameters", {124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138,
                                139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 153, 154}},
      {"Network - Hunt Parameters", {222, 223, 224, 224, 225, 226, 227, 228, 229, 157, 207, 208, 158, 159, 160, 161}},
      {"Network - Trunked Channel Blocks", {162, 163, 164, 165, 166, 167, 168, 234, 235}},
      {"Network - ANN Interfleet Party Definitions", {209}},
  };
  product.SetHelpTopics(pages);
}

}  // namespace kpt::r257
