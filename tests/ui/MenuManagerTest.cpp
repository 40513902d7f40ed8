/*
 * Checks how the menu moves between pages by taps, drags and direct requests. The pages write
 * their show and hide calls into the fixture's journal, and Settle waits for a slide to end before
 * handing that journal over. A new menu is already sliding to page 2, so tests that need it at
 * rest call Settle first.
 */
#include "ui/menu/MenuManager.h"

#include "support/ServiceTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Each index makes a distinct type, which is what lets GoToPage find a page by type.
template <int Index>
struct NumberedPage : Page {
    explicit NumberedPage(QStringList& journal) : journal(journal) {}
    void OnPageShow() override { journal.append(u"show %1"_s.arg(Index)); }
    void OnPageHide() override { journal.append(u"hide %1"_s.arg(Index)); }

    QStringList& journal;
};

class MenuManagerTest : public ServiceTest {
protected:
    std::vector<std::unique_ptr<Page>> Pages() {
        // Slot 0 stays null, so the menu must cope with a place that has no page.
        std::vector<std::unique_ptr<Page>> pages(4);
        pages[1] = std::make_unique<NumberedPage<1>>(happened);
        pages[2] = std::make_unique<NumberedPage<2>>(happened);
        pages[3] = std::make_unique<NumberedPage<3>>(happened);
        return pages;
    }

    QStringList Settle() {
        EXPECT_TRUE(WaitUntil([this] { return !menu.IsAnimating(); }));
        return std::exchange(happened, {});
    }

    MenuManager menu{Pages()};
};

TEST_F(MenuManagerTest, TapsDuringASlideMoveOnlyTheHighlightAndOnlyForAWhile) {
    // The tap comes during the first slide: the highlight jumps to 0, but the slide still ends on
    // page 2 and takes the highlight back.
    menu.OnMenuButtonClick(0);
    EXPECT_EQ(menu.HighlightedIndex(), 0);
    EXPECT_THAT(Settle(), ElementsAre(u"show 2"_s));
    EXPECT_EQ(menu.HighlightedIndex(), 2);
}

TEST_F(MenuManagerTest, ADragSnapsToTheNearestPage) {
    Settle();
    // Both halfway points must land on page 2; rounding halves up would send 2.5 to page 3. As the
    // page does not change, nothing is shown or hidden.
    for (const double position : {2.33, 1.5, 2.5}) {
        menu.OnDragged(position);
        menu.OnEndDrag();
        EXPECT_THAT(Settle(), IsEmpty());
        EXPECT_EQ(menu.Position(), 2);
    }

    menu.OnDragged(2.97);
    EXPECT_EQ(menu.HighlightedIndex(), 3);
    EXPECT_THAT(happened, IsEmpty());
    menu.OnEndDrag();
    EXPECT_THAT(happened, ElementsAre(u"hide 2"_s, u"show 3"_s));
    // The pages are told as soon as the drag ends, while the slide still has the last 0.03 to
    // cover.
    EXPECT_EQ(menu.Position(), 2.97);
}

TEST_F(MenuManagerTest, GoesToAPageByItsTypeOrItsClampedIndex) {
    Settle();
    // No page has this type, so nothing moves; the next journal holds just the move from 2 to 1.
    EXPECT_EQ(menu.GoToPage<NumberedPage<0>>(), nullptr);
    EXPECT_EQ(menu.GoToPage<NumberedPage<1>>(), menu.PageAt(1));
    EXPECT_THAT(Settle(), ElementsAre(u"hide 2"_s, u"show 1"_s));
    // Clamped to 0, the empty slot: page 1 is hidden and nothing is shown in its place.
    menu.SelectPage(-1);
    EXPECT_THAT(Settle(), ElementsAre(u"hide 1"_s));
}

} // namespace
