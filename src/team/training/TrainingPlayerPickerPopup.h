#pragma once

#include "team/formation/FormationPlayerItem.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

/// The players who may train in a category. It stays open after a choice, until the training has really started.
class TrainingPlayerPickerPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* players READ Players CONSTANT)
    /// The row that the tutorial points at: the first who doesn't play the next match, so that learning to train
    /// benches no one.
    Q_PROPERTY(int tutorialRow READ TutorialRow NOTIFY changed)

public:
    void Setup(const QString& categoryId, const QList<PitchPlayerView>& players, const QSet<QString>& starterIds,
               Action<const QString&> onPlayerSelected);

    QString Title() const { return _title; }
    QAbstractItemModel* Players() { return &_rows; }
    int TutorialRow() const { return _tutorialRow; }

    Q_INVOKABLE void OnPlayerClicked(int row);

signals:
    void changed();

private:
    QString _title;
    QList<PitchPlayerView> _players;
    int _tutorialRow = 0;
    RowModel<FormationPlayerItem> _rows;
    Action<const QString&> _onPlayerSelected;
};
