#include "chat/root/ChatNotificationState.h"

#include <QUuid>

#include <algorithm>

namespace {

// Kept here until the chat's texts have a home of their own.
QString PreferencesReadFailedText() {
    return u"دریافت تنظیم اعلان انجام نشد؛ دوباره تلاش کنید."_s;
}

QString PreferencesSaveFailedText() {
    return u"ذخیره تنظیم اعلان انجام نشد؛ دوباره تلاش کنید."_s;
}

Completion<> Completed() {
    Completion<> done;
    done.Complete();
    return done;
}

} // namespace

ChatNotificationState::ChatNotificationState(std::shared_ptr<SocialApiClient> api,
                                             std::function<void(bool)> confirmedGeneral)
    : _api(std::move(api)),
      _sessionId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _presence(Completed()),
      _confirmedGeneral(std::move(confirmedGeneral)) {}

Task<> ChatNotificationState::RefreshUnreadAsync() {
    const std::shared_ptr<ChatNotificationState> keep = shared_from_this();
    if (_disposed) {
        co_return;
    }
    if (_readingUnread) {
        _refreshUnreadAgain = true;
        co_return;
    }
    _readingUnread = true;
    do {
        _refreshUnreadAgain = false;
        try {
            const ChatUnreadDto unread = co_await _api->GetUnreadAsync();
            if (!_disposed && !_refreshUnreadAgain) {
                _unreadCount = std::max(0, unread.unreadCount);
                emit changed();
            }
        } catch (const std::exception&) {
            // The badge keeps its count until a read succeeds.
        }
    } while (!_disposed && _refreshUnreadAgain);
    _readingUnread = false;
}

Task<> ChatNotificationState::LoadPreferencesAsync() {
    const std::shared_ptr<ChatNotificationState> keep = shared_from_this();
    if (_disposed || _readingPreferences || _savingPreferences) {
        co_return;
    }
    _preferencesError.clear();
    _readingPreferences = true;
    emit changed();
    try {
        const ChatNotificationPreferencesDto preferences = co_await _api->GetNotificationPreferencesAsync();
        if (!_disposed) {
            Apply(preferences);
        }
    } catch (const std::exception&) {
        if (!_disposed) {
            _preferencesError = PreferencesReadFailedText();
        }
    }
    _readingPreferences = false;
    if (!_disposed) {
        emit changed();
    }
}

Task<> ChatNotificationState::SetPreferencesAsync(bool chatEnabled, bool generalEnabled) {
    const std::shared_ptr<ChatNotificationState> keep = shared_from_this();
    if (_disposed || !_preferencesLoaded || _readingPreferences || _savingPreferences) {
        co_return;
    }
    _preferencesError.clear();
    const bool pushBefore = std::exchange(_pushEnabled, chatEnabled);
    const bool generalBefore = std::exchange(_generalEnabled, generalEnabled);
    _savingPreferences = true;
    emit changed();
    try {
        const ChatNotificationPreferencesDto preferences =
            co_await _api->SetNotificationPreferencesAsync(chatEnabled, generalEnabled);
        if (!_disposed) {
            Apply(preferences);
        }
    } catch (const std::exception&) {
        if (!_disposed) {
            _pushEnabled = pushBefore;
            _generalEnabled = generalBefore;
            _preferencesError = PreferencesSaveFailedText();
        }
    }
    _savingPreferences = false;
    if (!_disposed) {
        emit changed();
    }
}

Task<> ChatNotificationState::SetPushEnabledAsync(bool enabled) {
    return SetPreferencesAsync(enabled, _generalEnabled);
}

Task<> ChatNotificationState::SetGeneralEnabledAsync(bool enabled) {
    return SetPreferencesAsync(_pushEnabled, enabled);
}

// The server's values win over those shown while it was asked.
void ChatNotificationState::Apply(const ChatNotificationPreferencesDto& preferences) {
    _pushEnabled = preferences.chatEnabled;
    _generalEnabled = preferences.generalEnabled;
    _preferencesLoaded = true;
    _confirmedGeneral(preferences.generalEnabled);
}

Completion<> ChatNotificationState::SetForegroundAsync(bool foreground) {
    if (_disposed) {
        return Completed();
    }
    _desiredForeground = foreground;
    _presenceRequested = true;
    if (!_sendingPresence) {
        _presence = Completion<>();
        Start(SendPresenceAsync(_presence));
    }
    return _presence;
}

// Doesn't look at the disposal, so that the report queued as the session ends still goes, if the client's guard lets
// it.
Task<> ChatNotificationState::SendPresenceAsync(Completion<> sent) {
    const std::shared_ptr<ChatNotificationState> keep = shared_from_this();
    _sendingPresence = true;
    while (_presenceRequested) {
        _presenceRequested = false;
        try {
            co_await _api->SetPresenceAsync(_sessionId, _desiredForeground);
        } catch (const std::exception&) {
            // The next heartbeat or change reports again.
        }
    }
    _sendingPresence = false;
    sent.Complete();
}

QString ChatNotificationState::BadgeText(int count) {
    return count > 99 ? u"99+"_s : QString::number(std::max(0, count));
}

void ChatNotificationState::Dispose() {
    _disposed = true;
    disconnect(this, &ChatNotificationState::changed, nullptr, nullptr);
}
