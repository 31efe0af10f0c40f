#include "database/lk_record.h"

#include <gmock/gmock.h>

#include "support/database_bench.h"

namespace kpt {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

const LK_RECORD Link("\r", '>', 4096);

TEST(Record, RequestsHaveTheirLetterAndForm) {
  EXPECT_THAT(Link.Write({RQ_ATTENTION}), ElementsAre("^"));
  EXPECT_THAT(Link.Write({RQ_PROMPT}), ElementsAre("\r"));
  EXPECT_THAT(Link.Write({RQ_READ_LIST}), ElementsAre("l\r"));
  EXPECT_THAT(Link.Write({RQ_READ_ITEM, 200}), ElementsAre("rC8\r"));
  EXPECT_THAT(Link.Write({RQ_SELECT_DATABASE, 2}), ElementsAre("d02\r"));
  EXPECT_THAT(Link.Write({RQ_WRITE_ITEM, 5, {0x0A, 0x0B, 0x0C}}), ElementsAre("w0500030A0B0CD7\r"));
}

TEST(Record, LongItemsTravelInRecordsOf32BytesAndOnlyTheFirstIsNumberZero) {
  EXPECT_THAT(Link.Write({RQ_WRITE_ITEM, 1, Bytes(33)}),
              ElementsAre("w010020" + std::string(64, '0') + "DF\r", "w01010100FD\r"));
  const auto records = Link.Write({RQ_WRITE_ITEM, 1, Bytes(4097)});
  EXPECT_THAT(records.at(127), StartsWith("w017F20"));
  EXPECT_EQ(records.at(128), "w01010100FD\r");
}

TEST(Record, RepliesAreCheckedRecordByRecord) {
  const struct {
    Request request;
    std::string_view reply;
    LinkCode code;
    std::string_view data;
  } cases[] = {
      {RQ_READ_ITEM, "\r\n0500030a0B0CD7\r\n050101FFFA\r>", LinkCode::Ok, "0A 0B 0C FF"},
      {RQ_READ_ITEM, ">", LinkCode::Ok, ""},
      {RQ_READ_ITEM, "0580030A0B0C00>", LinkCode::Ok, "0A 0B 0C"},
      {RQ_READ_ITEM, "0580030A0B>", LinkCode::BadChecksum},
      {RQ_READ_ITEM, "0500030A0B0CD8>", LinkCode::BadChecksum},
      {RQ_READ_ITEM, "0500030A0B0CD7 060101FFF9>", LinkCode::BadChecksum},
      {RQ_READ_ITEM, "050101FFFA>", LinkCode::OutOfSequence},
      {RQ_READ_ITEM, "050021>", LinkCode::TooLong},
      {RQ_READ_LIST, "00020180 7D>", LinkCode::Ok, "01 80"},
      {RQ_READ_SIZE, "30383030\r>", LinkCode::Ok, "30 38 30 30"},
      {RQ_READ_SIZE, "30?8>", LinkCode::ParsingError},
      {RQ_READ_CONFIG, "0000014BB4 00010137C7 00020130CD>", LinkCode::WrongRecordCount},
  };
  for (auto [request, reply, code, data] : cases) {
    SCOPED_TRACE(reply);
    IO_MSG message{request};
    EXPECT_EQ(Link.Read(reply, message), code);
    if (code == LinkCode::Ok) {
      EXPECT_EQ(ToHex(message.data), data);
    }
  }
}

TEST(Record, AReplyThatWasCutShortKeepsWhatArrived) {
  std::string_view reply = "0500010AF0\r0501030B0>";
  IO_MSG message{RQ_READ_ITEM};
  EXPECT_EQ(Link.Read(reply, message, true), LinkCode::Ok);
  EXPECT_EQ(ToHex(message.data), "0A 0B");
}

TEST(Record, ErrorTagsAreFoundAnywhereInAReply) {
  EXPECT_EQ(CodeOfReply("C02>"), LinkCode::Ok);
  EXPECT_EQ(CodeOfReply("{X99}>"), LinkCode::UnknownTag);
  EXPECT_EQ(CodeOfReply("\r{C02}{X32}>"), LinkCode::DatabaseCorrupted);
  EXPECT_EQ(MessageOfCode(CodeOfReply("{C04}")), "ERROR! C04. Item Number not recognized.");
  EXPECT_EQ(MessageOfCode(LinkCode{1}), "ERROR! An ASYNCH MANAGER ERROR or unknown LINK ERROR occurred");
}

}  // namespace
}  // namespace kpt
