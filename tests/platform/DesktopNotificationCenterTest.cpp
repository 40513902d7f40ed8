/*
 * Runs the notification center on a clock the test moves, and counts in the captured log what came
 * due.
 */
#include "platform/notifications/DesktopNotificationCenter.h"

#include "support/PlatformTest.h"

namespace {

using DesktopNotificationCenterTest = PlatformTest;

TEST_F(DesktopNotificationCenterTest, WithoutADesktopServiceWhatIsDueGoesToTheLog) {
    DesktopNotificationCenter center;
    center.Schedule({.id = 1, .title = u"replaced"_s, .delay = 1s});
    center.Schedule({.id = 1, .title = u"once"_s, .delay = 2s});
    center.Schedule({.title = u"again"_s, .delay = 2s, .repeats = true});
    center.CancelScheduled(center.Schedule({.title = u"cancelled"_s, .delay = 1s}));

    clock.Advance(5s);
    center.CancelAllScheduled();
    clock.Advance(5s);
    EXPECT_EQ(log.lines.filter(u"once"_s).size(), 1);
    EXPECT_EQ(log.lines.filter(u"again"_s).size(), 2);
    // The repeat comes due at 2s and 4s, which with "once" makes three lines. The replaced and the
    // cancelled one add none.
    EXPECT_EQ(log.lines.size(), 3);
}

} // namespace
