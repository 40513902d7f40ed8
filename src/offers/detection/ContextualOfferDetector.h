#pragma once

#include "platform/async/SharedTask.h"
#include "shop/service/ContextualOfferDto.h"
#include "team/seams/IContextualOfferDetector.h"

#include <QObject>
#include <QSet>

/// Weighs the campaigns' thresholds against the team's situation, has the server activate the offers whose situation
/// holds, and queues every active offer that has not shown in this run, with its notification. A run comes at most
/// once in 30 seconds for one team, unless a newly loaded hub page asks for it; a friendly and a league match are each
/// weighed once. Everything here is optional to the game: a failure ends it quietly.
class ContextualOfferDetector final : public QObject, public IContextualOfferDetector {
    Q_OBJECT

public:
    ContextualOfferDetector();

    /// Joins the run under way.
    Task<> RefreshAndPresentAsync(std::shared_ptr<TeamManagementPageDto> hub) override;
    Task<> OnLeagueInjuryAsync(QString team, QString matchId, QStringList playerIds) override;
    Task<> OnFriendlyResultAsync(FriendlyWatchDto watch) override;

    /// The offer types that a local notification reminds of.
    static bool IsNotificationEligible(const ContextualOfferDto& offer);

private:
    /// False when the match was weighed before.
    bool Observe(const QString& result);
    Task<Done> RefreshCoreAsync(std::shared_ptr<TeamManagementPageDto> hub);
    Task<> DetectAsync(std::shared_ptr<TeamManagementPageDto> hub);
    Task<> PresentAsync(QList<ContextualOfferDto> candidates);

    std::optional<SharedTask<Done>> _running;
    Instant _nextRefresh;
    QString _lastTeam;
    std::shared_ptr<TeamManagementPageDto> _lastHub;
    /// The offers whose popup opened in this run of the game, by activation.
    QSet<QString> _shownThisSession;
    /// "friendly:" or "league:" and the match's id.
    QSet<QString> _observedResults;
};
