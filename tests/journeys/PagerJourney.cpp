#include "journeys/HubJourney.h"
#include "ui/menu/MenuManager.h"

#include <QElapsedTimer>

namespace {

using PagerJourney = HubJourney;

// Also run in a window of Xvfb (tests/CMakeLists.txt), a display that doesn't wait for the vertical sync.
TEST_F(PagerJourney, ASlideTakesItsFullTimeOnAnyDisplay) {
    LaunchToMenu();
    MenuManager& menu = *MenuManager::Instance();
    QElapsedTimer slide;
    QList<qint64> lasted;
    QObject::connect(&menu, &MenuManager::animatingChanged, &menu, [&] {
        if (menu.IsAnimating()) {
            slide.start();
        } else {
            lasted.append(slide.elapsed());
        }
    });

    for (const QString& button : {u"navTeam"_s, u"navHome"_s, u"navTeam"_s}) {
        Tap(button);
        Await(u"the pager to rest"_s, [&] { return !menu.IsAnimating(); });
    }
    ASSERT_EQ(lasted.size(), 3);
    for (const qint64 milliseconds : lasted) {
        EXPECT_GE(milliseconds, 290) << "of 300";
    }
}

} // namespace
