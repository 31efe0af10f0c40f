#include "contract/particulars.h"

#include <map>

namespace kpt::test {
namespace {

constexpr Edit CallTimeLimit{"Own Fleet Parameters", {"defCallTimeLimit"}, "240", 84, 1, 0xF0};
constexpr Edit ScanResumeDelay{"Timer Information I", {"ltrScanDwellTime"}, "45", 9, 9, 0x2D};

constexpr LostFields UimType{"UIMType", {3, 20}};
constexpr LostFields ChannelBlocks{"channelBlocks", {2, 1}};

}  // namespace

Particulars ParticularsOf(std::string_view program) {
  const std::vector<Version> mpt = {{0, 99}, {1, 0},  {1, 4},  {1, 5}, {1, 6}, {1, 7}, {1, 8},  {1, 9},  {1, 10},
                                    {1, 11}, {1, 12}, {1, 99}, {2, 0}, {2, 1}, {2, 2}, {2, 99}, {3, 0},  {3, 1},
                                    {3, 2},  {3, 3},  {3, 4},  {3, 6}, {3, 7}, {3, 8}, {3, 19}, {3, 20}, {3, 21},
                                    {3, 22}, {3, 99}, {4, 0},  {4, 1}, {4, 2}, {4, 3}, {4, 4},  {4, 5},  {4, 99},
                                    {5, 0},  {5, 1},  {5, 2},  {5, 3}, {5, 4}, {5, 5}};
  const std::vector<Version> ltr = {{1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
  const std::vector<Login> k7150 = {
      {"", 0, 8}, {"PLUM", 2, 16}, {"R7T4", 4, 22}, {"FITTERCREW", 6, 22}, {"VOLTA", 7, 22}};

  const std::map<std::string_view, Particulars> all = {
      {"kpt7150c", {k7150, CallTimeLimit, mpt, UimType}},
      {"kpt7150c-257", {k7150, CallTimeLimit, mpt, UimType, 4095}},
      {"kpt7150c-211",
       {{{"", 0, 8}, {"PLUM", 2, 16}, {"R7T4", 4, 21}, {"FITTERCREW", 6, 21}}, CallTimeLimit, mpt, {}, 4094}},
      {"kpt712xc",
       {{{"", 0, 7}, {"PLUM", 2, 13}, {"R7T4", 4, 17}, {"FITTERCREW", 6, 18}, {"VOLTA", 7, 18}},
        CallTimeLimit,
        mpt,
        {},
        2047}},
      {"kpt7185c", {{{"", 0, 3}, {"R7T4", 4, 8}, {"FITTERCREW", 4, 8}}, ScanResumeDelay, ltr, ChannelBlocks, 4095}},
      {"kpt7180c", {{{"", 0, 4}, {"R7T4", 4, 8}, {"FITTERCREW", 4, 8}}, ScanResumeDelay, ltr, {}, 4095}},
  };
  return all.at(program);
}

}  // namespace kpt::test
