#pragma once

#include "platform/ads/AdiverySdk.h"
#include "platform/ads/TapsellSdk.h"
#include "platform/device/Application.h"
#include "platform/device/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "support/FakeAudioDevice.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QTemporaryDir>

class TestApplication final : public Application {
public:
    void OpenUrl(const QString& url) override { openedUrls.append(url); }
    void CopyText(const QString& text) override { copiedTexts.append(text); }

    QStringList openedUrls;
    QStringList copiedTexts;
};

/// A device of the test's own: an empty data folder, time that stands still, and no outside world.
class PlatformTest : public testing::Test {
protected:
    void TearDown() override;

    LogCapture log;
    TestApplication application;
    ManualClock clock;
    Random random{1};
    QTemporaryDir folder;
    DataFolder dataFolder{folder.path()};
    /// The key of the device's secrets, which a key store read again from the disk needs.
    const QByteArray secretKey = SecretBox::NewKey();
    Preferences preferences{SecretBox(secretKey)};
    FakeAudioDevice speaker;
    TapsellSdk tapsell;
    AdiverySdk adivery;
};
