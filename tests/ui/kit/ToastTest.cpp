/*
 * Tests ToastManager together with the QML layer that displays its toasts. A test fires toasts
 * into the manager, moves the test clock on, and reads the items of the layer back as texts, with
 * a mark on those that are fading. Reading draws the window first, which brings the layout up to
 * date.
 */
#include "KitTest.h"
#include "ui/toasts/ToastManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToastTest : public KitTest {
protected:
    void SetUp() override { Show("ToastLayer {}", {{u"manager"_s, QVariant::fromValue(&manager)}}); }
    // Members of this class are destroyed before those of KitTest, so without this the layer would
    // outlive the manager that it was given.
    ~ToastTest() override { root.reset(); }

    QList<QQuickItem*> Toasts() {
        Draw();
        QList<QQuickItem*> toasts;
        // Toasts lie two levels down, inside columns. The name sets them apart from other children
        // of a column.
        for (const QQuickItem* column : root->childItems()) {
            std::ranges::copy_if(column->childItems(), std::back_inserter(toasts),
                                 [](const QQuickItem* item) { return item->objectName() == u"toast"; });
        }
        return toasts;
    }

    QStringList Shown() {
        QStringList shown;
        for (const QQuickItem* toast : Toasts()) {
            shown +=
                toast->property("message").toString() + (toast->property("fading").toBool() ? u" fading"_s : u""_s);
        }
        return shown;
    }

    ToastManager manager;
};

TEST_F(ToastTest, EachToastFadesOnItsOwnTime) {
    manager.FireToast(u"first"_s, ToastPosition::Top, 1500ms);
    manager.FireToast(u"second"_s, ToastPosition::Top, 1800ms);

    // The first toast fades from 1500 ms and is gone at 2000, the second fades from 1800 and is
    // gone at 2300. The steps stop 1 ms before and exactly at the start and the end of the first.
    clock.Advance(1499ms);
    EXPECT_THAT(Shown(), ElementsAre(u"first"_s, u"second"_s));
    clock.Advance(1ms);
    EXPECT_THAT(Shown(), ElementsAre(u"first fading"_s, u"second"_s));
    clock.Advance(499ms);
    EXPECT_THAT(Shown(), ElementsAre(u"first fading"_s, u"second fading"_s));
    clock.Advance(1ms);
    EXPECT_THAT(Shown(), ElementsAre(u"second fading"_s));
    clock.Advance(300ms);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ToastTest, StandsAtItsEdgeAndGrowsWithItsText) {
    manager.FireToast(u"short"_s, ToastPosition::Top);
    manager.FireToast(u"rather long "_s.repeated(12), ToastPosition::Bottom);

    const auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2);
    EXPECT_LT(toasts[0]->mapToScene({}).y(), 100);
    EXPECT_EQ(toasts[0]->height(), 44);
    EXPECT_GT(toasts[1]->mapToScene({}).y(), 400);
    EXPECT_GT(toasts[1]->height(), 70);
}

TEST_F(ToastTest, RefusesAnEmptyMessageAndATimeOfZero) {
    // Both arguments are bad here, yet only the message is reported: it is checked first, and each
    // refusal logs a single error.
    manager.FireToast({}, ToastPosition::Top, 0s);
    manager.FireToast(u"never"_s, ToastPosition::Top, 0s);

    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(log.errors,
                ElementsAre(u"message can not be null or empty"_s, u"show time can not be equal or less than 0"_s));
}

} // namespace
