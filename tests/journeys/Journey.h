#pragma once

#include "devserver/DevServer.h"
#include "platform/net/NetworkHttpClient.h"
#include "platform/net/NetworkWebSocketClient.h"
#include "platform/notifications/DesktopNotificationCenter.h"
#include "startup/Game.h"
#include "support/PlatformTest.h"
#include "support/WindowDriver.h"

/// The real game in its window, over a real socket, against the development server. Both share one clock.
/// The device has been through the tutorials; a journey that wants them sets its TutorialProgress anew.
class Journey : public PlatformTest, public WindowDriver {
protected:
    Journey();
    void TearDown() override;

    /// Starts the game, after quitting the one that is running. The data folder stays.
    void Launch();
    /// Puts aside the popups that open at the start of a coach with a club: the rewards of the matches played
    /// meanwhile, the market's special offers, and the shop's limited offer once in a run. Ends once the menu's
    /// start-up popups are through, or with a popup that they left open, such as an offer that the team's
    /// situation brings.
    void LaunchToMenu();
    /// Closes the offer that the team's situation brings as the menu opens.
    void CloseSituationsOffer();
    /// Closes by its control each of these popups of the menu's start that comes, in their order, once the menu
    /// has its answers.
    void PutAside(const QList<std::pair<QString, QString>>& startupPopups);
    void Quit();
    /// Ends the run as a killed process ends: the next run finds the data folder as it was at this moment, without
    /// what the game writes on its way out, and reads its key store from the disk.
    void Kill();
    bool IsRunning() const { return _game.has_value(); }

    QQuickWindow& Window() const override { return _game->Window(); }

    /// Moves the game's and the server's clock. Requests that are under way may time out.
    void Pass(TimeSpan span) override;

    /// This device's coach on the server, and what the server's topics keep of them.
    devserver::Coach& Coach();
    devserver::Wallet& Wallet();
    QMap<QString, int>& Tutorials();
    /// Throws between contracts.
    devserver::Season& Season();
    /// Before the launch: makes that coach a returning player, who has a club and is through the tutorials.
    devserver::Season& SeedClub();

    QStringList OpenedUrls() const { return _run->application.openedUrls; }
    QStringList CopiedTexts() const { return _run->application.copiedTexts; }

    devserver::DevServer server;

private:
    /// What belongs to one run of the process.
    struct Run {
        TestApplication application;
        NetworkHttpClient network;
        NetworkWebSocketClient sockets;
        DesktopNotificationCenter notifications;
    };

    std::optional<Run> _run;
    std::optional<Game> _game;
    /// The key store after a kill. Being the newest, it is the one in use.
    std::optional<Preferences> _storeAfterKill;
};
