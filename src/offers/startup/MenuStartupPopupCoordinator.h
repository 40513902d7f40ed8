#pragma once

#include "platform/async/Task.h"

#include <QObject>
#include <QPointer>

class MatchRewardsController;

/// The popups that the menu brings up by itself as it opens, in a fixed order: the purchases recovered, the match
/// rewards, the market's special offers, the shop's primary limited offer, then whatever a detection run finds. The
/// offers' queue stays held until the market's offers are queued, so that what other screens queue meanwhile comes
/// after them; a step that fails lets the later ones run. Once the order has run its course, each return of the app
/// to the foreground reads the market's offers again and runs a detection.
class MenuStartupPopupCoordinator final : public QObject {
    Q_OBJECT

public:
    /// Holds the queue at once and starts a turn of the event loop later, once the scene is complete. Without a
    /// rewards controller the match rewards are passed over.
    explicit MenuStartupPopupCoordinator(MatchRewardsController* matchRewards);
    ~MenuStartupPopupCoordinator() override;

    bool IsStartupFinished() const { return _startupFinished; }

private:
    static Task<> RunAsync(QPointer<MenuStartupPopupCoordinator> self, CancellationToken token);
    static Task<> StepsAsync(QPointer<MenuStartupPopupCoordinator> self, CancellationToken token);
    static Task<> RefreshOnFocusAsync();
    void OnBackgroundChanged(bool isInBackground);

    MatchRewardsController* _matchRewards;
    /// Ends the waits that belong to the scene, the recovery of purchases and the match rewards, as it goes.
    std::stop_source _scene;
    bool _started = false;
    bool _startupFinished = false;
};
