/*
 * Holds what one profile page shows and offers it to QML as read-only properties. Setup fills the
 * fields and the getters turn them into display values. All properties but the trophies share the
 * one changed signal, so a single emit refreshes the whole page. A getter whose optional record is
 * missing returns an empty text, 0 or false, so the page can be read before Setup has run.
 */
#pragma once

#include "account/profile/PlayerRecords.h"
#include "account/profile/TrophyHolder.h"
#include "foundation/events/EventSubscription.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

/// One coach's profile page: name, avatar, cup tier, level and XP, career, team and championships. The coach's own
/// page offers to change the name and the avatar, and follows both while it is open; another coach's offers his
/// report.
class ProfilePopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString displayName READ DisplayName NOTIFY changed)
    Q_PROPERTY(QString avatarUrl READ AvatarUrl NOTIFY changed)
    Q_PROPERTY(bool hasProgression READ HasProgression NOTIFY changed)
    Q_PROPERTY(QString tierName READ TierName NOTIFY changed)
    Q_PROPERTY(QString tierIconUrl READ TierIconUrl NOTIFY changed)
    Q_PROPERTY(QString level READ LevelText NOTIFY changed)
    Q_PROPERTY(QString xp READ XpText NOTIFY changed)
    Q_PROPERTY(double xpRatio READ XpRatio NOTIFY changed)
    Q_PROPERTY(QString cups READ CupsText NOTIFY changed)
    Q_PROPERTY(QString totalText READ TotalText NOTIFY changed)
    Q_PROPERTY(QString winsText READ WinsText NOTIFY changed)
    Q_PROPERTY(QString drawsText READ DrawsText NOTIFY changed)
    Q_PROPERTY(QString losesText READ LosesText NOTIFY changed)
    Q_PROPERTY(bool hasTeam READ HasTeam NOTIFY changed)
    Q_PROPERTY(QString teamName READ TeamName NOTIFY changed)
    Q_PROPERTY(QString teamPower READ TeamPower NOTIFY changed)
    Q_PROPERTY(int teamStars READ TeamStars NOTIFY changed)
    Q_PROPERTY(QString teamLogoUrl READ TeamLogoUrl NOTIFY changed)
    Q_PROPERTY(QString leagueName READ LeagueName NOTIFY changed)
    Q_PROPERTY(QString leagueLogoUrl READ LeagueLogoUrl NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* trophies READ Trophies CONSTANT)
    Q_PROPERTY(bool hasTrophies READ HasTrophies NOTIFY changed)
    Q_PROPERTY(bool isOwnProfile READ IsOwnProfile NOTIFY changed)
    Q_PROPERTY(bool canReport READ CanReport NOTIFY changed)
    Q_PROPERTY(QString supportId READ SupportId NOTIFY changed)

public:
    // Only subscribes to the events; the content comes with Setup.
    ProfilePopup();

    /// Nothing happens for none.
    void Setup(const std::optional<PlayerProfilePageDto>& page);

    QString DisplayName() const { return _displayName; }
    QString AvatarUrl() const { return _avatarUrl; }
    // Tells a page without progression from one at level 0: LevelText is empty for the first and
    // "0" for the second.
    bool HasProgression() const { return _progression.has_value(); }
    QString TierName() const;
    QString TierIconUrl() const;
    QString LevelText() const;
    QString XpText() const;
    double XpRatio() const;
    QString CupsText() const;
    // The career record is never absent, as Setup puts a default one where the page has none.
    // These four texts are therefore never empty.
    QString TotalText() const { return QString::number(_career.totalMatches); }
    QString WinsText() const { return QString::number(_career.wins); }
    QString DrawsText() const { return QString::number(_career.draws); }
    QString LosesText() const { return QString::number(_career.losses); }
    bool HasTeam() const { return _team.has_value(); }
    QString TeamName() const { return _team ? _team->teamName : QString(); }
    QString TeamPower() const;
    int TeamStars() const { return _team ? _team->starCount : 0; }
    QString TeamLogoUrl() const { return _team ? _team->teamLogoUrl : QString(); }
    QString LeagueName() const { return _team ? _team->leagueName : QString(); }
    QString LeagueLogoUrl() const { return _team ? _team->leagueLogoUrl : QString(); }
    // One model for the popup's whole life, which is why the property is CONSTANT. It is a member,
    // so the pointer must not be used after the popup is gone.
    QAbstractItemModel* Trophies() { return &_trophies; }
    // The model's pointer stays the same when its rows change, so this flag, with its signal,
    // tells QML whether there are any.
    bool HasTrophies() const { return _trophies.Count() > 0; }
    bool IsOwnProfile() const { return _isOwnProfile; }
    bool CanReport() const;
    /// The coach's own, to quote to the support; none on another's page.
    QString SupportId() const;

    Q_INVOKABLE void OnChangeNameClicked();
    Q_INVOKABLE void OnChangeAvatarClicked();
    Q_INVOKABLE void OnReportClicked();

signals:
    // Has to follow each write to a field that a property reads, or QML keeps the old value.
    void changed();

private:
    void LoadAvatar(const QString& url);
    void ReloadOwnPage();

    // False until Setup has matched the ids, which keeps the event handlers and both change
    // buttons idle until then.
    bool _isOwnProfile = false;
    // Whom a report names; while it is empty, CanReport is false.
    QString _displayedPlayerId;
    QString _displayName;
    QString _avatarUrl;
    std::optional<PlayerProgressionDto> _progression;
    PlayerCareerStatDto _career;
    std::optional<PlayerCurrentTeamDto> _team;
    RowModel<TrophyHolder> _trophies;
    // The handlers capture this. As the last member it is destroyed first, while the fields they
    // touch still exist.
    EventSubscription _events;
};
