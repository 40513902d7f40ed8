/*
 * Puts one sticker item into a real window, moves it by its coordinates alone and checks that the
 * view behind it learns whether it is on screen.
 */
#include "chat/stickers/StickerAssetLoaderView.h"

#include "support/ScreenTest.h"

#include <QQmlComponent>

namespace {

class StickerAssetLoaderViewTest : public ScreenTest {};

// Nothing scrolls: the sticker comes into sight as the rows around it change, which only draws a frame.
TEST_F(StickerAssetLoaderViewTest, AStickerBroughtIntoSightWithoutAScrollIsSeen) {
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick; import Kickvale.Chat
        StickerAssetLoaderView { width: 64; height: 64 })",
                      {});
    const std::unique_ptr<QQuickItem> sticker(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{u"parent"_s, QVariant::fromValue(Window().contentItem())}, {u"x"_s, Window().width() + 100}})));
    ASSERT_TRUE(sticker) << component.errorString().toStdString();
    const auto& view = static_cast<StickerAssetLoaderView&>(*sticker).View();
    // Renders a frame while the sticker lies 100 pixels past the right edge, so the check below
    // judges a view that has had the chance to be seen.
    Window().grabWindow();
    EXPECT_FALSE(view.IsVisible());

    sticker->setX(10);
    EXPECT_TRUE(WaitUntil([&] { return view.IsVisible(); }));
    sticker->setY(Window().height() + 10);
    EXPECT_TRUE(WaitUntil([&] { return !view.IsVisible(); }));
}

} // namespace
