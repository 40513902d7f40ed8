#pragma once

#include "platform/ads/AdiverySdk.h"
#include "platform/ads/TapsellSdk.h"
#include "platform/audio/OpenAlDevice.h"
#include "platform/device/Application.h"
#include "platform/device/Random.h"
#include "platform/device/ScreenInsets.h"
#include "platform/net/NetworkHttpClient.h"
#include "platform/net/NetworkWebSocketClient.h"
#include "platform/notifications/DesktopNotificationCenter.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/InstallationKey.h"
#include "platform/storage/Preferences.h"
#include "platform/time/SystemClock.h"

/// The real device. While it lives, each of its parts is reachable through its `Instance()`.
class Platform {
public:
    /// An empty path is the user's own data folder. Throws std::runtime_error, with one line for the player, when the
    /// folder is in use or can't be written.
    explicit Platform(const QString& dataDir) : _dataFolder(dataDir) {}

private:
    Application _application;
    SystemClock _clock;
    Random _random;
    ScreenInsets _screenInsets;
    DataFolder _dataFolder;
    Preferences _preferences{SecretBox(LoadInstallationKey())};
    NetworkHttpClient _httpClient;
    NetworkWebSocketClient _webSocketClient;
    OpenAlDevice _audioDevice;
    DesktopNotificationCenter _notificationCenter;
    TapsellSdk _tapsell;
    AdiverySdk _adivery;
};
