#pragma once

#include "platform/async/Completion.h"
#include "shop/service/ShopRecords.h"
#include "ui/popups/IOfferPopupQueue.h"

#include <QObject>

/// The one queue of the menu's automatic popups, for the whole run: the lowest priority first, among equals the first
/// queued, one at a time, only while no other popup is open and not while the menu's start holds it. An offer's
/// popup asks the server's leave first, unless the coach opened it himself. It is made before every service that
/// listens to it.
class OfferPresentationCoordinator final : public QObject, public IOfferPopupQueue {
    Q_OBJECT

public:
    Task<bool> EnqueueAsync(QString identity, int priority, std::function<Task<Popup*>()> open) override;
    /// Queues the offer's popup under its activation, or its code, and the priority of its type. True once a popup
    /// was shown and has closed; false when the offer was refused, had gone or found the screen taken.
    Task<bool> ShowAsync(LimitedOfferDto offer, bool browseOffers, bool userInitiated);

    /// A popup taken before the hold still shows to its end.
    void HoldStartup();
    void ReleaseStartup();

    /// Ends once no popup of the scene is open, at once when none is.
    static Task<> WaitForClearAsync(CancellationToken token);

signals:
    /// An offer's popup has opened, with the id of the presentation that the server granted: none when the coach
    /// opened it himself.
    void opened(const LimitedOfferDto& offer, const QString& presentationId);

private:
    struct Job {
        QString identity;
        int priority = 0;
        std::function<Task<Popup*>()> open;
        Completion<bool> completion;
    };

    Task<> DrainAsync();
    Job TakeNext();
    Task<Popup*> OpenAuthorizedAsync(LimitedOfferDto offer, bool browseOffers, bool userInitiated);
    bool IsCurrent(const LimitedOfferDto& offer) const;

    QList<Job> _queue;
    std::optional<Job> _current;
    bool _draining = false;
    bool _startupBlocked = false;
};
