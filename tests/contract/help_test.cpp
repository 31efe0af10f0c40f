#include <regex>

#include "contract/contract.h"
#include "frame/help/help_file.h"
#include "frame/help/macro_evaluator.h"

namespace kpt::test {
namespace {

std::vector<HelpTopic> TopicsOf(const Workshop& shop) {
  return IndexTopics(shop.host.directory.Read("program.txt"), shop.GetProduct().helpTopics);
}

TEST_P(Contract, EveryHelpTopicExpandsWithAndWithoutARadiosData) {
  const auto expandAll = [this] {
    for (const HelpTopic& topic : TopicsOf(*this)) {
      std::string text;
      Do([&] { text = SY_HELP::ExpandMacros(topic.body, Fields()); });
      ASSERT_EQ(Message(), "") << topic.title;
      EXPECT_NE(text, "") << topic.title;
      EXPECT_EQ(text.find(MacroQuote), std::string::npos) << text;
    }
  };
  ASSERT_FALSE(TopicsOf(*this).empty());
  LogInFully();
  expandAll();
  ForEachDatabase(expandAll);
}

TEST_P(Contract, EveryFieldHasHelpOfItsOwnThatLeavesItAlone) {
  const std::vector<HelpTopic> topics = TopicsOf(*this);
  LogInFully();
  ForEachPage([&](const PageForm& /*page*/) {
    const std::string before = Packed();
    TabRound([&](FieldWidget& widget) {
      Press(kit::keys::F(1));
      ASSERT_EQ(TopWindow().Style().look, kit::Look::Help) << Screen();
      EXPECT_EQ(Title(), topics.at(widget.GetObject().HelpContext() - 1).title);
      EXPECT_NE(Title(), topics.at(GeneralTopic - 1).title);
      Press(kit::keys::Escape);
      ASSERT_EQ(FocusedWidget(), &widget) << Screen();
    });
    EXPECT_EQ(Packed(), before);
  });
}

// The texts are shared, so one that tells of a newer database can end up in a program that never sees it.
TEST_P(Contract, NoHelpTopicSpeaksOfADatabaseNewerThanTheProgramTakes) {
  const Version newest = GetProduct().database.newest;
  const std::regex mention(R"(database\D{0,20}(\d)\.(\d\d))");
  for (const HelpTopic& topic : TopicsOf(*this)) {
    for (std::sregex_iterator it(topic.body.begin(), topic.body.end(), mention), end; it != end; ++it) {
      const Version named{std::stoi((*it)[1]), std::stoi((*it)[2])};
      EXPECT_LE(named, newest) << topic.title << ": " << it->str();
    }
  }
}

}  // namespace
}  // namespace kpt::test
