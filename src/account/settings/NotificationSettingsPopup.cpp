/*
 * Shows the notification preferences of the live chat session and passes the player's switches on
 * to it. The constructor subscribes to session changes, and each one runs Bind, which lets go of
 * the old state, takes the new one and starts loading its preferences. The getters read straight
 * from that state, so its changed signal is forwarded as the popup's own.
 */
#include "account/settings/NotificationSettingsPopup.h"

#include "chat/root/SocialBootstrap.h"

NotificationSettingsPopup::NotificationSettingsPopup() {
    // The subscription is made only here, so a chat service registered later is not followed.
    if (auto* chat = ServiceLocator::TryFind<SocialBootstrap>()) {
        _session = connect(chat, &SocialBootstrap::sessionChanged, this, &NotificationSettingsPopup::Bind);
    }
    Bind();
}

NotificationSettingsPopup::~NotificationSettingsPopup() {
    disconnect(_session);
    Unbind();
}

void NotificationSettingsPopup::Bind() {
    // Without this, a second Bind would leave the former state's signal connected beside the new
    // one.
    Unbind();
    const auto* chat = ServiceLocator::TryFind<SocialBootstrap>();
    _notifications = chat ? chat->NotificationState() : nullptr;
    if (_notifications) {
        _render = connect(_notifications, &ChatNotificationState::changed, this, &NotificationSettingsPopup::changed);
        Start(_notifications->LoadPreferencesAsync());
    }
    // Emitted with no state too, so that the view falls back to its signed-out look when a session
    // ends.
    emit changed();
}

void NotificationSettingsPopup::Unbind() {
    // On the first call the connection is still empty, and disconnecting it does nothing.
    disconnect(_render);
    _notifications = nullptr;
}

// With no session, both show on.
bool NotificationSettingsPopup::ChatOn() const {
    return !_notifications || _notifications->PushEnabled();
}

bool NotificationSettingsPopup::GeneralOn() const {
    return !_notifications || _notifications->GeneralEnabled();
}

bool NotificationSettingsPopup::CanSwitch() const {
    return _notifications && _notifications->PreferencesLoaded() && !_notifications->PreferencesBusy();
}

QString NotificationSettingsPopup::Status() const {
    if (!_notifications) {
        return u"پس از ورود در دسترس است"_s;
    }
    // An error goes before the busy text, and Status is empty only when a state exists with
    // neither.
    if (!_notifications->PreferencesError().isEmpty()) {
        return _notifications->PreferencesError();
    }
    if (_notifications->PreferencesBusy()) {
        // Busy with preferences already loaded reads as saving, before that as fetching.
        return _notifications->PreferencesLoaded() ? u"در حال ذخیره…"_s : u"در حال دریافت…"_s;
    }
    return {};
}

bool NotificationSettingsPopup::CanRetry() const {
    return _notifications && !_notifications->PreferencesBusy() && !_notifications->PreferencesError().isEmpty();
}

void NotificationSettingsPopup::SetChatOn(bool on) {
    if (_notifications) {
        Start(_notifications->SetPushEnabledAsync(on));
    }
}

void NotificationSettingsPopup::SetGeneralOn(bool on) {
    if (_notifications) {
        Start(_notifications->SetGeneralEnabledAsync(on));
    }
}

void NotificationSettingsPopup::Retry() {
    // Loads the preferences again; it does not repeat a switch that failed to save.
    if (_notifications) {
        Start(_notifications->LoadPreferencesAsync());
    }
}
