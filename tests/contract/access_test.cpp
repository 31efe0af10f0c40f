/*
 * Checks that a password gives exactly the access of its level. Each login gets a fresh program,
 * which reads the radio, tries every page and then programs the radio again. No page was edited,
 * so the radio must end with the contents it began with.
 */
#include "contract/contract.h"

namespace kpt::test {
namespace {

void ExpectNoFieldAbove(int level, Workshop& shop, PageForm page) {
  for (const FieldWidget* widget : shop.Widgets()) {
    const FieldId field = widget->GetItem().GetId();
    // Fields above the level may be on the page, but must not take the focus.
    EXPECT_FALSE(widget->GetObject().CanFocus() && page.RowOf(field).level > level) << field.identifier;
  }
}

TEST_P(Contract, EachPasswordOpensItsPagesAndCanCopyARadio) {
  for (const Login& login : particulars.logins) {
    SCOPED_TRACE(login.password);
    Workshop shop(GetParam());
    shop.Start();
    shop.Type(login.password);
    shop.Press(kit::keys::Enter);
    ASSERT_EQ(shop.GetServices().program.accessLevel, login.level);
    ASSERT_TRUE(shop.ReadRadio()) << shop.Screen();

    int opened = 0;
    for (const PageForm& page : GetProduct().pages) {
      if (!shop.OpenPage(page.title)) continue;
      ++opened;
      EXPECT_LE(page.level, login.level) << page.title;
      ExpectNoFieldAbove(login.level, shop, page);
      shop.ClosePage();
    }
    EXPECT_EQ(opened, login.pages);

    ASSERT_TRUE(shop.ProgramRadio(Validation::Run)) << shop.Screen();
    EXPECT_EQ(shop.RadioText(), sim::FormatContents(demo));
  }
}

}  // namespace
}  // namespace kpt::test
