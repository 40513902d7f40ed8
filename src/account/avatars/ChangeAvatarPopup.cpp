/*
 * Builds the avatar list from the shop's answer and carries out wearing and buying. Setup and a
 * finished purchase both replace the stored shop and then rebuild the rows from it. One busy flag
 * keeps a second request from starting while one is under way. The answers hold the popup weakly
 * and copy its callback, so the profile is applied and the callback runs whether or not the popup
 * still exists.
 */
#include "account/avatars/ChangeAvatarPopup.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/events/Events.h"
#include "foundation/profile/AvatarImageUrlResolver.h"
#include "foundation/store/Keys.h"
#include "foundation/text/CurrencyFormatter.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "shop/service/ShopService.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/ConfirmPopup.h"

#include <QSet>

namespace {

/// The new avatar goes to the key store and the header, as the server has it after the change.
void ApplyProfileUpdate(const PlayerProfileDto& profile, bool isPremium) {
    const std::optional<EquippedAvatarDto> avatar = profile.player ? profile.player->equippedAvatar : std::nullopt;
    // Without a usable address the stored one stays, but the wallet, the event and the analytics
    // are still handled below.
    if (const QString url = avatar ? AvatarImageUrlResolver::GetFromConfig(avatar->config) : QString();
        !url.isEmpty()) {
        DataManager::Set<AvatarUrl>(url);
    }
    // Told as coming from the popup's kind, not from one popup, which may have gone by now.
    EventSender sender;
    sender.type = &typeid(ChangeAvatarPopup);
    WalletAnalytics::Apply(profile.wallet, AnalyticsResourceItemTypes::Avatar, sender);
    ServiceLocator::Find<EventService>().PropagateEvent(AvatarChangedEvent(), sender);
    Analytics::Track(AnalyticsEvents::AvatarChange(avatar ? avatar->code : QString(), isPremium));
}

} // namespace

void ChangeAvatarPopup::Setup(std::optional<AvatarShopDto> shop, Action<> onChanged) {
    _onChanged = std::move(onChanged);
    _isBusy = false;
    TakeShop(std::move(shop));
    Rebuild();
}

void ChangeAvatarPopup::TakeShop(std::optional<AvatarShopDto> shop) {
    _shop = std::move(shop);
    // Read from the same shop each time, so the worn code never lags behind the list; without a
    // shop or a worn avatar it is empty.
    _equippedCurrencyCode = _shop && _shop->equippedAvatar ? _shop->equippedAvatar->code : QString();
}

// Lists first the owned avatars that no pack sells, then the packs. An owned avatar that is also
// sold appears only in its pack's row: owning "a1" and "b2" while a pack sells "A1" gives b2, then
// the pack.
void ChangeAvatarPopup::Rebuild() {
    QList<AvatarItemSample> rows;
    if (_shop) {
        OwnedAvatarsByCode ownedByCode;
        for (const OwnedAvatarDto& owned : _shop->ownedAvatars) {
            if (!owned.code.isEmpty()) {
                // Keys are upper case, so codes that differ only in case meet; lookups have to use
                // the same form.
                ownedByCode.insert(owned.code.toUpper(), owned);
            }
        }
        QSet<QString> soldCodes;
        for (const ShopPackageDto& package : _shop->packages) {
            if (const QString code = AvatarItemSample::AvatarCodeOf(package); !code.isEmpty()) {
                soldCodes.insert(code.toUpper());
            }
        }

        QList<OwnedAvatarDto> ownedOnly;
        std::ranges::copy_if(_shop->ownedAvatars, std::back_inserter(ownedOnly), [&](const OwnedAvatarDto& owned) {
            return !owned.code.isEmpty() && !soldCodes.contains(owned.code.toUpper());
        });
        std::ranges::stable_sort(ownedOnly, {}, &OwnedAvatarDto::code);
        for (const OwnedAvatarDto& owned : ownedOnly) {
            rows.append(AvatarItemSample::SetupOwned(owned, _equippedCurrencyCode, &AvatarImageUrlResolver::Resolve));
        }

        QList<ShopPackageDto> packages = _shop->packages;
        // Sorts a copy by sort order, then code: (2, a), (1, b), (1, a) becomes (1, a), (1, b),
        // (2, a).
        std::ranges::stable_sort(packages, [](const ShopPackageDto& one, const ShopPackageDto& other) {
            return std::tie(one.sortOrder, one.code) < std::tie(other.sortOrder, other.code);
        });
        for (const ShopPackageDto& package : packages) {
            rows.append(
                AvatarItemSample::Setup(package, _equippedCurrencyCode, ownedByCode, &AvatarImageUrlResolver::Resolve));
        }
    }
    _items.Set(std::move(rows));
    emit changed();
}

// Marks the rows that exist now. Rebuild doesn't pass the flag to new rows, so it should run only
// once the popup is no longer busy.
void ChangeAvatarPopup::SetBusy(bool busy) {
    _isBusy = busy;
    for (int position = 0; position < _items.Count(); ++position) {
        _items.Update(position, [busy](AvatarItemSample& item) { item.SetBusy(busy); });
    }
}

FailureCallback ChangeAvatarPopup::EndBusyAndAlert(const Wait& wait) {
    // The alert appears even when the popup has gone; only unlocking the rows needs it.
    return wait.Then([self = QPointer(this)](const ApiFailure& failure) {
        if (self) {
            self->SetBusy(false);
        }
        AlertPopup::Show(failure.message);
    });
}

void ChangeAvatarPopup::OnSelect(const QString& currencyCode) {
    // Choosing the avatar already worn sends nothing.
    if (_isBusy || currencyCode.isEmpty() || AvatarItemSample::IsSameCode(currencyCode, _equippedCurrencyCode)) {
        return;
    }
    SetBusy(true);
    const Wait wait(u"در حال انتخاب آواتار"_s);
    ServiceLocator::Find<ShopService>().SelectAvatar(
        currencyCode,
        wait.Then([self = QPointer(this), onChanged = _onChanged](const std::optional<SelectAvatarResultDto>& result) {
            if (self) {
                self->SetBusy(false);
            }
            if (result && result->profile) {
                ApplyProfileUpdate(*result->profile, false);
            }
            // Runs even when the answer brought no profile, and before the popup closes.
            onChanged();
            if (self) {
                self->Close();
            }
        }),
        EndBusyAndAlert(wait));
}

QString ChangeAvatarPopup::PurchaseMessage(const ShopPackageDto& package) {
    const QString name = package.name.isEmpty() ? u"این آواتار"_s : package.name;
    const std::optional<ShopPackageCostDto>& cost = package.cost;
    // A missing cost, a missing amount, zero or less all give the question without a price, so the
    // amount is read below only when it is there.
    if (!cost || cost->amount.value_or(0) <= 0) {
        return u"آیا از خرید آواتار "_s + name + u" مطمئن هستید؟"_s;
    }
    return u"آیا از خرید آواتار "_s + name + u" با "_s +
           CurrencyFormatter::FormatAmount(*cost->amount, cost->currencyCode) + u" "_s +
           CurrencyFormatter::GetCurrencyName(cost->currencyCode) + u" مطمئن هستید؟"_s;
}

void ChangeAvatarPopup::OnBuy(const QString& packageCode) {
    if (_isBusy || packageCode.isEmpty() || !_shop) {
        return;
    }
    // The pack is looked up in the current shop, since the question needs its name and cost; an
    // unknown code asks nothing.
    const auto package = std::ranges::find_if(_shop->packages, [&](const ShopPackageDto& each) {
        return AvatarItemSample::IsSameCode(each.code, packageCode);
    });
    if (package == _shop->packages.end()) {
        return;
    }
    if (auto* confirm = PopupManager::Show<ConfirmPopup>(PurchaseMessage(*package))) {
        // The code is captured by value, because the player answers after this call has returned.
        confirm->OnConfirm = WhileAlive(this, [this, packageCode] { Purchase(packageCode); });
    }
}

void ChangeAvatarPopup::Purchase(const QString& packageCode) {
    // Checked again, as another request may have started while the question was open.
    if (_isBusy || packageCode.isEmpty()) {
        return;
    }
    SetBusy(true);
    const Wait wait(u"در حال خرید آواتار"_s);
    ServiceLocator::Find<ShopService>().PurchaseAvatarPackage(
        packageCode,
        wait.Then(
            [self = QPointer(this), onChanged = _onChanged](const std::optional<PurchaseAvatarShopResultDto>& result) {
                if (!result) {
                    // The pack may have been bought all the same: the balances come again, and the player is told.
                    ServiceLocator::Find<EventService>().PropagateEvent(UnknownOutcomeEvent(), {});
                    AlertPopup::Show(u"نتیجهٔ خرید آواتار معلوم نشد"_s);
                }
                if (self) {
                    self->SetBusy(false);
                    // An answer without a shop leaves the old one in place, and the rebuild below
                    // works from that.
                    if (result && result->shop) {
                        self->TakeShop(result->shop);
                    }
                }
                if (result && result->profile) {
                    ApplyProfileUpdate(*result->profile, true);
                }
                // Applying the profile runs other listeners, so the popup is checked afresh before
                // its rows are rebuilt.
                if (self) {
                    self->Rebuild();
                }
                onChanged();
            }),
        EndBusyAndAlert(wait));
}
