/*
 * Follows the way from the menu header's avatar to the avatar popup: opening the profile asks the
 * server for the shop, with a loading popup meanwhile. One test answers with a shop and finds its
 * avatar listed, the other fails the request and finds only an alert.
 */
#include "account/AccountRegistration.h"
#include "shop/service/ShopService.h"
#include "support/ScreenTest.h"
#include "ui/menu/MenuHeader.h"

namespace {

class AvatarChoiceTest : public ScreenTest {
protected:
    AvatarChoiceTest() {
        http.ignoresPictures = true;
        Register<ShopService>();
        RegisterAccount();
    }

    MenuHeader header;
};

TEST_F(AvatarChoiceTest, TheHeadersAvatarOpensTheChoiceWithTheShopAsTheServerHasIt) {
    header.OpenProfile();
    EXPECT_EQ(TextOf(u"LoadingPopup"_s), u"در حال دریافت اطلاعات"_s);
    EXPECT_EQ(http.Last(), u"GET /api/v1/player/shop/avatars"_s);
    http.Answer(uR"({"owned_avatars":[{"code":"AVATAR_BEAR","name":"خرس"}]})"_s);
    AwaitGone(u"LoadingPopup"_s);
    AwaitText(u"ChangeAvatarPopup/avatar0/name"_s, u"خرس"_s);
}

TEST_F(AvatarChoiceTest, AShopThatCannotBeReadIsAnAlert) {
    header.OpenProfile();
    http.Answer(u"oops"_s, 502);
    // The text after the line break is the alert's button.
    EXPECT_EQ(TextOf(u"AlertPopup"_s), u"خطا در دریافت فروشگاه آواتار\nباشه"_s);
    EXPECT_EQ(Find(u"ChangeAvatarPopup"_s), nullptr);
}

} // namespace
