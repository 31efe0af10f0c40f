#include "database/ri_item.h"

#include <gmock/gmock.h>

namespace kpt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RadioItem, AccessesOutsideTheItemChangeNothingAndOnlyOrDataIsSilent) {
  RI_ITEM item(4, {1, 2, 3});
  EXPECT_EQ(item.GetData(2), 3);
  EXPECT_EQ(item.GetData(3), 0);
  EXPECT_EQ(item.GetData(-1), 0);
  item.SetData(3, 9);
  item.SetData(-1, 9);
  item.OrData(3, 0xFF);
  item.OrData(-1, 0xFF);
  item.OrData(0, 0x1F0);
  EXPECT_THAT(item.GetBuffer(), ElementsAre(0xF1, 2, 3));
  EXPECT_THAT(item.TakeFaults(),
              ElementsAre("ERROR! GetData index 3 out of bounds, index should be no greater than 2",
                          "ERROR! GetData index -1 out of bounds, index should be no greater than 2",
                          "ERROR! SetData index 3 out of bounds, index should be no greater than 2",
                          "ERROR! SetData index -1 out of bounds, index should be no greater than 2"));
  EXPECT_THAT(item.TakeFaults(), IsEmpty());
}

TEST(RadioItem, GrowNeverShrinksAndResizeToLessLeavesOnlyZeros) {
  RI_ITEM item(4, {1, 2, 3});
  item.Grow(2);
  EXPECT_THAT(item.GetBuffer(), ElementsAre(1, 2, 3));
  item.Grow(4);
  EXPECT_THAT(item.GetBuffer(), ElementsAre(1, 2, 3, 0));
  item.Resize(5);
  EXPECT_THAT(item.GetBuffer(), ElementsAre(1, 2, 3, 0, 0));
  item.Resize(5);
  EXPECT_THAT(item.GetBuffer(), ElementsAre(1, 2, 3, 0, 0));
  item.Resize(2);
  EXPECT_THAT(item.GetBuffer(), ElementsAre(0, 0));
}

TEST(RadioItem, NumbersHaveTheirMostSignificantByteFirst) {
  RI_ITEM item(4, {0x12, 0xF4, 0x56, 0x00});
  EXPECT_EQ(item.GetNumberAt(0, 3), 0x12F456U);
  item.OrNumberAt(2, 2, 0x0781);
  EXPECT_THAT(item.GetBuffer(), ElementsAre(0x12, 0xF4, 0x57, 0x81));
}

TEST(RadioItem, FindOrAddKeepsOneItemOfANumberAndOverwritesItsStart) {
  RI_LIST list;
  EXPECT_EQ(list.Find(7), nullptr);
  list.FindOrAdd(7).Overwrite(std::vector<std::uint8_t>{1, 2});
  list.FindOrAdd(7).Overwrite(std::vector<std::uint8_t>{5});
  EXPECT_EQ(list.size(), 1);
  EXPECT_THAT(list.Find(7)->GetBuffer(), ElementsAre(5, 2));
}

}  // namespace
}  // namespace kpt
