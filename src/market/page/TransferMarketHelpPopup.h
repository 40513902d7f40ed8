#pragma once

#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

/// One part of the market's help.
struct SectionCopy {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER Title)
    Q_PROPERTY(QString body MEMBER Body)
    Q_PROPERTY(QString icon MEMBER Icon)

public:
    QString Title;
    QString Body;
    /// The picture beside it.
    QString Icon;
};

/// How the market works, in nine fixed parts, and a way to take the market's tour again.
class TransferMarketHelpPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QAbstractItemModel* sections READ Sections CONSTANT)
    Q_PROPERTY(bool hasTour READ HasTour NOTIFY changed)

public:
    static const QList<SectionCopy>& SectionsCopy();

    /// `onTour` starts the tour once the help has closed.
    void Setup(Action<> onTour);

    QAbstractItemModel* Sections() { return &_sections; }
    /// There is a tour to take, and a tutorial to take it with.
    bool HasTour() const { return _hasTour; }

    Q_INVOKABLE void OnTourClicked();

signals:
    void changed();

private:
    RowModel<SectionCopy> _sections;
    bool _hasTour = false;
    Action<> _onTour;
};
