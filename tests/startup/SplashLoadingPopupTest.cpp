/*
 * Checks that the loading text reaches the target's percent within two seconds. 0.59F is stored
 * slightly below 0.59, so a percent cut down instead of rounded could end on 58.
 */
#include "startup/splash/SplashLoadingPopup.h"

#include "support/PlatformTest.h"

namespace {

using SplashLoadingPopupTest = PlatformTest;

TEST_F(SplashLoadingPopupTest, ThePercentEndsOnTheTarget) {
    SplashLoadingPopup bar;
    bar.SetProgress(0.59F, u"در حال آماده سازی"_s);
    EXPECT_TRUE(WaitUntil([&] { return bar.LoadingText() == u"در حال آماده سازی... 59%"_s; }, 2s))
        << bar.LoadingText().toStdString();
}

} // namespace
