/*
 * Checks that TemplateLoader finds QML templates by file name throughout a folder tree, and that
 * its constructor throws when two files share a name. The templates are written to a temporary
 * folder, each with its own relative path as objectName, so a created item tells which file it
 * came from.
 */
#include "ui/screens/TemplateLoader.h"

#include "support/PlatformTest.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

using testing::AllOf;
using testing::HasSubstr;

namespace {

class TemplateLoaderTest : public PlatformTest {
protected:
    void Write(const QString& path) const {
        // Opening a file for writing creates no missing folders, so they are made first.
        QDir(root.path()).mkpath(QFileInfo(path).path());
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem { objectName: \"" + path.toUtf8() + "\" }\n");
    }

    QTemporaryDir root;
    QQmlEngine engine;
};

TEST_F(TemplateLoaderTest, RefusesASecondTemplateOfOneNameWhereverItLies) {
    Write(u"team/OfferPopupTemplate.qml"_s);
    Write(u"shop/offers/OfferPopupTemplate.qml"_s);
    Write(u"shop/CartPopupTemplate.qml"_s);
    EXPECT_THAT([&] { TemplateLoader(engine, root.path()); },
                testing::ThrowsMessage<std::logic_error>(AllOf(HasSubstr("Two templates are called OfferPopup"),
                                                               HasSubstr("/team/OfferPopupTemplate.qml"),
                                                               HasSubstr("/shop/offers/OfferPopupTemplate.qml"))));

    QFile::remove(root.filePath(u"team/OfferPopupTemplate.qml"_s));
    TemplateLoader templates(engine, root.path());
    QQuickItem parent;
    // The request says Popups while the file lies in shop/offers: the last part of the name
    // decides.
    const std::unique_ptr<QQuickItem> popup(templates.Create(u"Popups/OfferPopup"_s, {}, &parent));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), u"shop/offers/OfferPopupTemplate.qml"_s);
}

} // namespace
