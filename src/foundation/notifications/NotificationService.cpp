/*
 * Schedules local notifications with the platform and records all but the league chat's in a
 * journal for each account, kept as JSON in the preferences. Schedule and Cancel change both
 * sides, while SuspendAccount clears only the platform's, so that ApplyGeneralPreference can
 * schedule again from the entries that remain. Calls to the platform after the start depend on
 * _initialized, mostly through Guarded. The journal is read, changed and written back as a whole
 * each time.
 */
#include "foundation/notifications/NotificationService.h"

#include "foundation/notifications/GeneralNotificationPreferences.h"
#include "foundation/notifications/MatchReminderScheduler.h"
#include "foundation/notifications/PendingLocal.h"
#include "foundation/notifications/ScheduledOfferNotificationData.h"
#include "foundation/notifications/TrainingReminderScheduler.h"
#include "foundation/store/Keys.h"
#include "platform/core/Log.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/time/Clock.h"

namespace {

constexpr qsizetype MaxJournalEntries = 128;
constexpr TimeSpan ShortestDelay = 1s;

/// In the order of NotificationChannel; the first is the default.
const QList<NotificationChannelSettings> Channels{
    {u"general"_s, u"General"_s, u"General game notifications"_s},
    {u"reminders"_s, u"Reminders"_s, u"Reminders to come back and play"_s},
    {u"league_chat"_s, u"چت لیگ"_s, u"اعلان پیام‌های چت لیگ"_s},
};

// The channel may come from a stored number, so one outside the list falls back to the general
// channel.
QString ChannelId(NotificationChannel channel) {
    return Channels.value(static_cast<int>(channel), Channels.first()).id;
}

QString Account() {
    return DataManager::Get<PlayerId>();
}

QString JournalKey(const QString& account) {
    return u"GeneralNotificationJournal."_s + account;
}

QList<PendingLocal> ReadJournal(const QString& account) {
    try {
        return Json::Parse<QList<PendingLocal>>(Preferences::Instance()->GetString(JournalKey(account), u"[]"_s));
    } catch (const JsonError&) {
        // An unreadable journal counts as empty, and the next SaveJournal overwrites it.
        return {};
    }
}

QList<PendingLocal> ReadJournalWithout(const QString& account, int id) {
    QList<PendingLocal> journal = ReadJournal(account);
    journal.removeIf([id](const PendingLocal& entry) { return entry.id == id; });
    return journal;
}

void MarkPermissionRequested() {
    DataManager::Set<NotificationPermissionRequested>(true);
}

} // namespace

NotificationService::NotificationService() {
    _initialized = Log::Isolate([] {
        NotificationCenter& center = *NotificationCenter::Instance();
        center.Initialize(NotificationCenter::Alert | NotificationCenter::Badge | NotificationCenter::Sound,
                          Channels.first());
        // The first channel has already gone to Initialize as the default.
        for (const NotificationChannelSettings& channel : Channels.sliced(1)) {
            center.RegisterChannel(channel);
        }
    });
    // Has to follow the initialization, because CancelPlatform does nothing before it. The journal
    // stays, so the entries can be scheduled again once the preference is applied.
    SuspendAccount(Account());
    if (!GeneralNotificationPreferences::Enabled(Account())) {
        ApplyGeneralPreference(Account(), false);
    }
}

// Reads the journal of the account it is given, which need not be the signed-in one. League chat
// notifications are in no journal and so stay scheduled.
void NotificationService::SuspendAccount(const QString& account) {
    if (Instance() && !account.isEmpty()) {
        for (const PendingLocal& entry : ReadJournal(account)) {
            Instance()->CancelPlatform(entry.id);
        }
    }
}

void NotificationService::ApplyGeneralPreference(const QString& account, bool enabled) {
    NotificationService* active = Instance();
    // Schedule writes to the signed-in player's journal, so entries of another account would end
    // up in the wrong one.
    if (!active || account.isEmpty() || account != Account()) {
        return;
    }
    if (!enabled) {
        SuspendAccount(account);
    }
    // Saving the journal just as it was read is not idle: SaveJournal drops the one-time entries
    // whose moment has passed, so the loop below doesn't try to schedule them.
    active->SaveJournal(account, ReadJournal(account));

    if (enabled) {
        for (const PendingLocal& entry : ReadJournal(account)) {
            // A one-time entry due at 10:00 and restored at 9:45 gets the 15 minutes that are
            // left. A repeating one starts a full interval from now, whatever part of it had
            // already passed.
            const TimeSpan fireIn = entry.repeats ? FromSeconds(entry.intervalSeconds) : entry.fireAt - Clock::UtcNow();
            // The old id goes along, so that Schedule replaces the entry instead of adding a
            // second. It rewrites the stored journal meanwhile, but the loop walks a list that was
            // read before.
            active->Schedule(
                {entry.title, entry.body, fireIn, NotificationChannel(entry.channel), entry.repeats, entry.id});
        }
    } else {
        // The two schedulers go through Cancel, which also takes their entries out of the journal,
        // so switching on again doesn't bring these back.
        TrainingReminderScheduler::ClearAll();
        MatchReminderScheduler::Clear();
        active->CancelOfferNotifications();
    }
}

bool NotificationService::HasPermission() const {
    bool hasPermission = false;
    // Guarded skips the action when the platform wasn't initialized, and the answer is then false.
    Guarded([&](NotificationCenter& center) { hasPermission = center.HasPermission(); });
    return hasPermission;
}

bool NotificationService::HasRequestedPermission() const {
    return DataManager::Get<NotificationPermissionRequested>();
}

Task<bool> NotificationService::RequestPermissionAsync() {
    if (!_initialized) {
        Log::Warning(u"[NotificationService] RequestPermission called before initialization."_s);
        co_return false;
    }
    try {
        const bool isGranted = co_await NotificationCenter::Instance()->RequestPermission();
        // Set for a refusal as well as a grant, but not when the request throws.
        MarkPermissionRequested();
        co_return isGranted;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        co_return false;
    }
}

std::optional<int> NotificationService::Schedule(const NotificationRequest& request) {
    const QString account = Account();
    // Reminders count as general too: they obey the player's switch and enter the journal.
    const bool isGeneral = request.Channel != NotificationChannel::LeagueChat;
    if (isGeneral && !GeneralNotificationPreferences::Enabled(account)) {
        return std::nullopt;
    }
    if (!_initialized) {
        Log::Warning(u"[NotificationService] Schedule skipped — service not initialized."_s);
        return std::nullopt;
    }
    if (request.FireIn < 0s) {
        Log::Warning(u"[NotificationService] Ignoring schedule with a negative delay."_s);
        return std::nullopt;
    }
    if (!HasPermission()) {
        Log::Warning(u"[NotificationService] Schedule skipped — notification permission not granted."_s);
        return std::nullopt;
    }

    // A delay of zero becomes one second. The journal below records the raised value, so a
    // restored repeating entry keeps the interval that the platform was given.
    const TimeSpan delay = std::max(request.FireIn, ShortestDelay);
    std::optional<int> id;
    Guarded([&](NotificationCenter& center) {
        id = center.Schedule(
            {request.Id, request.Title, request.Body, ChannelId(request.Channel), delay, request.Repeats});
    });
    // Without an id nothing was scheduled, so nothing is recorded. The account can't be empty here
    // for a general notification, because Enabled has already refused that.
    if (id && isGeneral) {
        QList<PendingLocal> journal = ReadJournalWithout(account, *id);
        journal.append({*id, request.Title, request.Body, Clock::UtcNow() + delay, static_cast<int>(request.Channel),
                        request.Repeats, TotalSeconds(delay)});
        SaveJournal(account, journal);
    }
    return id;
}

void NotificationService::Cancel(int id) {
    CancelPlatform(id);
    // The platform's notification is cancelled even when nobody is signed in; only the signed-in
    // player's journal is changed.
    if (const QString account = Account(); !account.isEmpty()) {
        SaveJournal(account, ReadJournalWithout(account, id));
    }
}

void NotificationService::CancelAllScheduled() {
    // Takes away the league chat's notifications too, but empties only the signed-in player's
    // journal. Other players' entries stay and can still be restored.
    Guarded(std::mem_fn(&NotificationCenter::CancelAllScheduled));
    if (const QString account = Account(); !account.isEmpty()) {
        SaveJournal(account, {});
    }
}

void NotificationService::ClearDelivered() {
    Guarded(std::mem_fn(&NotificationCenter::ClearDelivered));
}

void NotificationService::OpenSettings() {
    Guarded(std::mem_fn(&NotificationCenter::OpenSettings));
}

void NotificationService::Guarded(const Action<NotificationCenter&>& action) const {
    if (_initialized) {
        Log::Isolate([&action] { action(*NotificationCenter::Instance()); });
    }
}

void NotificationService::CancelPlatform(int id) const {
    Guarded([id](NotificationCenter& center) { center.CancelScheduled(id); });
}

void NotificationService::CancelOfferNotifications() const {
    auto offers = DataManager::Load<ScheduledOfferNotificationData>();
    for (ScheduledOfferNotification& record : offers.Value.records) {
        // Clears the flag and cancels only where it was set, so a second run finds nothing to
        // cancel.
        if (std::exchange(record.scheduled, false)) {
            CancelPlatform(record.notificationId);
        }
    }
    DataManager::Save(offers);
}

void NotificationService::SaveJournal(const QString& account, QList<PendingLocal> journal) const {
    // Expired entries go first, so they don't count towards the limit. Schedule appends, so the
    // front holds the entry scheduled longest ago, not the next to fire. With 130 left, the first
    // two are dropped, and cancelled as well, since SuspendAccount could no longer find them.
    journal.removeIf([now = Clock::UtcNow()](const PendingLocal& entry) { return entry.IsExpired(now); });
    while (journal.size() > MaxJournalEntries) {
        CancelPlatform(journal.takeFirst().id);
    }
    Preferences::Instance()->SetString(JournalKey(account), Json::Serialize(journal));
}
