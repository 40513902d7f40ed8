#pragma once

#include "account/leaderboards/TierLeaderboardItem.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

/// One page of a cup tier's leaderboard: the tier's name, section, description and icon, its rows in order, and the
/// signed-in player's own row pinned below them, also when it is listed. A row opens its player's profile above it.
/// Its fifty rows are more than a frame can build, so it keeps its template, and the rows' delegates, for the next
/// opening.
class TierLeaderboardPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ Subtitle NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(QString tierIconUrl READ TierIconUrl NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rows READ Rows CONSTANT)
    /// The pinned one: none, or the own row.
    Q_PROPERTY(QAbstractItemModel* ownRow READ OwnRow CONSTANT)

public:
    /// None only empties the list.
    void Setup(const std::optional<TierLeaderboardDto>& leaderboard);

    QString Title() const { return _tier ? _tier->name : QString(); }
    QString Subtitle() const { return _tier ? _tier->sectionName : QString(); }
    QString Description() const { return _tier ? _tier->description : QString(); }
    QString TierIconUrl() const { return _tier ? _tier->logoUrl : QString(); }
    QAbstractItemModel* Rows() { return _rows.get(); }
    QAbstractItemModel* OwnRow() { return _ownRow.get(); }

    /// The signed-in player's own page, with its buttons to change, or another's.
    Q_INVOKABLE void OpenProfile(const QString& playerId);

signals:
    void changed();

private:
    using Board = RowModel<TierLeaderboardItem>;

    std::unique_ptr<Popup> Successor() override;

    std::optional<CupTierDto> _tier;
    std::unique_ptr<Board> _rows = std::make_unique<Board>();
    std::unique_ptr<Board> _ownRow = std::make_unique<Board>();
};
