#include "account/profile/ChangeNamePopup.h"

#include "account/profile/PlayerService.h"
#include "foundation/analytics/AnalyticsVocabulary.h"
#include "foundation/events/Events.h"
#include "foundation/store/Keys.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/Wait.h"

void ChangeNamePopup::Setup(std::optional<DisplayNameChangePolicyDto> policy, const QString& currentDisplayName,
                            Callback<std::optional<ChangeDisplayNameResultDto>> onChanged) {
    _policy = std::move(policy);
    _onChanged = std::move(onChanged);
    _currentDisplayName = currentDisplayName.isEmpty() ? DataManager::Get<ProfileName>() : currentDisplayName;
    _isSubmitting = false;
    _input = _currentDisplayName.left(MAX_DISPLAY_NAME_LENGHT);
    emit changed();
}

QString ChangeNamePopup::CostAmount() const {
    return !IsFree() && _policy && _policy->changeCost ? QString::number(_policy->changeCost->amount) : QString();
}

QString ChangeNamePopup::Normalize(const QString& text) {
    // QChar::isSpace is exactly the separators, U+0009 to U+000D and U+0085.
    return text.trimmed();
}

bool ChangeNamePopup::CanSubmit() const {
    const QString name = Normalize(_input);
    return !name.isEmpty() && name != Normalize(_currentDisplayName) && !_isSubmitting;
}

void ChangeNamePopup::SetInput(const QString& text) {
    _input = text;
    emit changed();
}

// The field's Enter comes here too, so the button's own rule is checked again.
void ChangeNamePopup::OnSubmitClicked() {
    const QString name = Normalize(_input);
    if (!CanSubmit() || !_policy) {
        return;
    }
    if (name.size() > MAX_DISPLAY_NAME_LENGHT) {
        AlertPopup::Show(u"نام انتخاب‌شده خیلی طولانی است"_s);
        return;
    }
    _isSubmitting = true;
    emit changed();
    const Wait wait(u"در حال ثبت نام"_s);
    const QPointer self(this);
    ServiceLocator::Find<PlayerService>().ChangeDisplayName(
        name, wait.Then([self, onChanged = _onChanged](const std::optional<ChangeDisplayNameResultDto>& result) {
            if (const std::optional<PlayerProfileDto> profile = result ? result->profile : std::nullopt;
                profile && profile->player) {
                DataManager::Set<ProfileName>(profile->player->displayName);
                EventSender sender;
                sender.type = &typeid(ChangeNamePopup);
                ServiceLocator::Find<EventService>().PropagateEvent(DisplayNameChangedEvent(), sender);
                WalletAnalytics::Apply(profile->wallet, AnalyticsResourceItemTypes::Name, sender);
            }
            onChanged(result);
            ShowOutcome(self, result);
        }),
        wait.Then([self](const ApiFailure& failure) {
            if (self) {
                self->_isSubmitting = false;
                emit self->changed();
            }
            AlertPopup::Show(failure.message);
        }));
}

// The alert of a censored name comes even once the popup has gone, as the coach has still to learn of it.
void ChangeNamePopup::ShowOutcome(QPointer<ChangeNamePopup> popup,
                                  const std::optional<ChangeDisplayNameResultDto>& result) {
    const auto close = [popup] {
        if (popup) {
            popup->Close();
        }
    };
    if (!result || !result->nameCensored) {
        close();
        return;
    }
    // The popup stays locked under the alert until it closes: another submit would pay for a second change.
    AlertPopup::Show(u"نام شما به دلیل داشتن کلمات نامناسب ویرایش شد"_s, close);
}
