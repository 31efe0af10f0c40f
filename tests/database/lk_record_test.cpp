#include "database/lk_record.h"

#include <gmock/gmock.h>

#include <optional>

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
    std::optional<int> item;
  } cases[] = {
      {RQ_READ_ITEM, "\r\n0500030a0B0CD7\r\n050101FFFA\r>", LinkCode::Ok, "0A 0B 0C FF"},
      {RQ_READ_ITEM, ">", LinkCode::Ok, ""},
      {RQ_READ_ITEM, "0580030A0B0C00>", LinkCode::Ok, "0A 0B 0C"},
      {RQ_READ_ITEM, "0580030A0B>", LinkCode::BadChecksum},
      {RQ_READ_ITEM, "0500030A0B0CD8>", LinkCode::BadChecksum},
      {RQ_READ_ITEM, "0500030A0B0C57>", LinkCode::BadChecksum},
      {RQ_READ_ITEM, "C800012A0D>", LinkCode::Ok, "2A", 200},
      {RQ_FILE_RECORD, "w01000107F7>", LinkCode::WrongLetter},
      {RQ_READ_ITEM, "0500030A0B0CD7 060101FFF9>", LinkCode::BadChecksum},
      {RQ_READ_ITEM, "050101FFFA>", LinkCode::OutOfSequence},
      {RQ_READ_ITEM, "050021>", LinkCode::TooLong},
      {RQ_READ_LIST, "00020180 7D>", LinkCode::Ok, "01 80"},
      {RQ_READ_SIZE, "30383030\r>", LinkCode::Ok, "30 38 30 30"},
      {RQ_READ_SIZE, "30?8>", LinkCode::ParsingError},
      {RQ_READ_CONFIG, "0000014BB4 00010137C7 00020130CD>", LinkCode::WrongRecordCount},
  };
  for (auto [request, reply, code, data, item] : cases) {
    SCOPED_TRACE(reply);
    IO_MSG message{request};
    EXPECT_EQ(Link.Read(reply, message), code);
    if (code == LinkCode::Ok) {
      EXPECT_EQ(ToHex(message.data), data);
    }
    if (item) {
      EXPECT_EQ(message.item, *item);
    }
  }
}

TEST(Record, ATextReplyOf4096PairsIsTooLong) {
  for (const auto& [pairs, code] : {std::pair{4095, LinkCode::Ok}, {4096, LinkCode::TooLong}}) {
    const std::string text = std::string(static_cast<std::size_t>(2 * pairs), '3') + ">";
    std::string_view reply = text;
    IO_MSG message{RQ_READ_SIZE};
    EXPECT_EQ(Link.Read(reply, message), code) << pairs;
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
  EXPECT_EQ(CodeOfReply("C04}>"), LinkCode::Ok);
  EXPECT_EQ(CodeOfReply("{X99}>"), LinkCode::UnknownTag);
  EXPECT_EQ(CodeOfReply("\r{C02}{X32}>"), LinkCode::DatabaseCorrupted);
  EXPECT_EQ(MessageOfCode(CodeOfReply("{C04}")), "ERROR! C04. Item Number not recognized.");
  EXPECT_EQ(MessageOfCode(LinkCode{1}), "ERROR! An ASYNCH MANAGER ERROR or unknown LINK ERROR occurred");
}

TEST(Record, EveryCodeHasItsText) {
  const std::pair<int, std::string_view> texts[] = {
      {2, "ERROR! ASYNCH. Invalid Port."},
      {3, "ERROR! ASYNCH. Port not open."},
      {4, "ERROR! ASYNCH. Invalid L0 param."},
      {6, "ERROR! ASYNCH. Port not found."},
      {7, "ERROR! ASYNCH. Output Queue full."},
      {9, "ERROR! ASYNCH. Port already opened."},
      {10, "ERROR! ASYNCH. Input Queue empty."},
      {12, "ERROR! ASYNCH. Timeout, check connections."},
      {13, "ERROR! ASYNCH. Event cancelled by user."},
      {14, "ERROR! ASYNCH. No default port address."},
      {15, "ERROR! ASYNCH. No default IRQ line."},
      {16, "ERROR! ASYNCH. Bad buffer."},
      {17, "ERROR! ASYNCH. Unknown Baud Rate."},
      {18, "ERROR! ASYNCH. Invalid options parameter."},
      {255, "ERROR!  ASYNCH. Internal error."},
      {102, "ERROR! ASYNCH. Framing or parity error"},
      {101, "ERROR! An Unknown LINK ERROR occurred."},
      {103, "ERROR! X31. The ESN for this Radio is corrupted."},
      {104, "ERROR! X32. The Database for this Radio is corrupted."},
      {105, "ERROR! C01. Unrecognised Command Letter."},
      {106, "ERROR! C02. Checksum error."},
      {107, "ERROR! C03. Record not accepted."},
      {108, "ERROR! C04. Item Number not recognized."},
      {109, "ERROR! C05. Record size error."},
      {110, "ERROR! C06. Item size overflow."},
      {111, "ERROR! C07. Item is Read-only"},
      {112, "ERROR! C08. Record too long for the destination buffer."},
      {113, "ERROR! C11. Invalid Database Number sent to Radio."},
      {114, "ERROR! The wrong number of Radio Configuration records was received"},
      {115, "ERROR! Radio response Parsing Error, max retries was exceeded."},
      {116, "ERROR! An ASYNCH MANAGER ERROR or unknown LINK ERROR occurred"},
  };
  for (const auto& [code, text] : texts) EXPECT_EQ(MessageOfCode(LinkCode{code}), text) << code;
}

}  // namespace
}  // namespace kpt
