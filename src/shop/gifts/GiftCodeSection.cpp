#include "shop/gifts/GiftCodeSection.h"

#include "foundation/football/FootballDomainApiErrors.h"
#include "shop/gifts/GiftCodePresentation.h"
#include "shop/result/PurchaseResultPopup.h"
#include "shop/service/ShopService.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>

GiftCodeSection::GiftCodeSection(QObject* parent) : QObject(parent), _service(ServiceLocator::Find<ShopService>()) {}

void GiftCodeSection::SetCode(const QString& code) {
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
    if (_busy || _service.IsRedeemingGiftCode() || code.isEmpty()) {
        return;
    }
    if (!GiftCodePresentation::IsValidCode(code)) {
        AlertPopup::Show(
            FootballDomainApiErrors::GetMessage(FootballDomainApiErrors::InvalidGiftCode, u"کد هدیه نامعتبر است"_s));
        return;
    }
    _busy = true;
    emit focusReleased();
    emit changed();
    // A result still shows once the section has gone; only the section is then left alone.
    _service.RedeemGiftCode(
        code.toUpper(),
        [self = QPointer(this)](const RedeemGiftCodeDto& gift) {
            if (self) {
                self->Settle(true);
            }
            if (auto* popup = PopupManager::Show<PurchaseResultPopup>()) {
                popup->SetupRewardSummary(GiftCodePresentation::FormatRewards(gift));
            }
        },
        [self = QPointer(this)](const ApiFailure& failure) {
            if (self) {
                self->Settle(false);
            }
            AlertPopup::Show(failure.message);
        });
}

void GiftCodeSection::Settle(bool redeemed) {
    _busy = false;
    if (redeemed) {
        _code.clear();
    }
    emit changed();
}
