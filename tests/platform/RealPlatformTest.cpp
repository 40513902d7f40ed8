/*
 * Runs the real platform twice over one folder that does not exist beforehand. The first run
 * flushes a secret and holds the folder against a second instance; once its scope has ended, the
 * next run must read that secret back.
 */
#include "platform/Platform.h"
#include "support/LogCapture.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace {

TEST(Platform, KeepsSecretsFromOneRunToTheNextAndRefusesASecondInstance) {
    const LogCapture log;
    const QTemporaryDir parent;
    const QString folder = parent.filePath(u"not/yet/there"_s);
    {
        const Platform platform(folder);
        Preferences::Instance()->SetSecret(u"token"_s, u"t1"_s);
        Preferences::Instance()->Flush();
        EXPECT_THAT([&] { Platform second(folder); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    }
    const Platform platform(folder);
    EXPECT_EQ(Preferences::Instance()->GetSecret(u"token"_s), u"t1"_s);
}

} // namespace
