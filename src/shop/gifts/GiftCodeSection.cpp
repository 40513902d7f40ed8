/*
 * Takes a gift code from the QML field to the service and brings the answer back as a popup.
 * Redeem checks and sends, Settle ends the busy time for both kinds of answer, and `changed` has
 * the template read the properties again.
 */
#include "shop/gifts/GiftCodeSection.h"

#include "foundation/football/FootballDomainApiErrors.h"
#include "platform/core/Lifetime.h"
#include "shop/gifts/GiftCodePresentation.h"
#include "shop/result/PurchaseResultPopup.h"
#include "shop/service/ShopService.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupManager.h"

GiftCodeSection::GiftCodeSection(QObject* parent) : QObject(parent), _service(ServiceLocator::Find<ShopService>()) {}

void GiftCodeSection::SetCode(const QString& code) {
    // Stops a field bound both ways from signalling without end.
    if (code != _code) {
        _code = code;
        emit changed();
    }
}

QString GiftCodeSection::ButtonText() const {
    return _busy ? u"در حال بررسی…"_s : u"دریافت هدیه"_s;
}

void GiftCodeSection::Redeem() {
    const QString code = _code.trimmed();
    // A tap while a redemption runs, or with an empty field, does nothing and shows no alert.
    if (_busy || _service.IsRedeemingGiftCode() || code.isEmpty()) {
        return;
    }
    if (!GiftCodePresentation::IsValidCode(code)) {
        AlertPopup::Show(
            FootballDomainApiErrors::GetMessage(FootballDomainApiErrors::InvalidGiftCode, u"کد هدیه نامعتبر است"_s));
        return;
    }
    // Set before `changed`, so that the bindings already read the field and the button as locked.
    _busy = true;
    emit focusReleased();
    emit changed();
    // An answer that comes once the section has gone is left unshown: the wallet is the service's to apply.
    auto onRedeemed = WhileAlive(this, [this](const RedeemGiftCodeDto& gift) {
        Settle(true);
        if (auto* popup = PopupManager::Show<PurchaseResultPopup>()) {
            popup->SetupRewardSummary(GiftCodePresentation::FormatRewards(gift));
        }
    });
    auto onRefused = WhileAlive(this, [this](const ApiFailure& failure) {
        Settle(false);
        AlertPopup::Show(failure.message);
    });
    // " ab-12 " is sent as "AB-12", while the field keeps what was typed.
    _service.RedeemGiftCode(code.toUpper(), std::move(onRedeemed), std::move(onRefused));
}

void GiftCodeSection::Settle(bool redeemed) {
    _busy = false;
    // Cleared before `changed`, so that one signal covers the emptied field and the lifted lock.
    if (redeemed) {
        _code.clear();
    }
    emit changed();
}
