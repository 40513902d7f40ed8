#pragma once

#include "chat/api/SocialApiClient.h"
#include "chat/widgets/SocialModal.h"

#include <QPointer>
#include <QVariant>

/// The confirmation that buys one sticker. Every attempt carries the purchase id that the stickers page keeps for the
/// sticker, so the server charges once however often it is sent. A price that changed meanwhile is not bought: the
/// next press closes the dialog, and the page reads the catalogue again.
class SocialPurchasePopup : public SocialModal {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QVariant manifest READ Manifest NOTIFY headingChanged)
    Q_PROPERTY(QString price READ Price NOTIFY headingChanged)
    Q_PROPERTY(bool oldPriceShown READ OldPriceShown NOTIFY headingChanged)
    Q_PROPERTY(QString oldPrice READ OldPrice NOTIFY headingChanged)
    Q_PROPERTY(bool discountShown READ DiscountShown NOTIFY headingChanged)
    Q_PROPERTY(QString discount READ Discount NOTIFY headingChanged)
    Q_PROPERTY(QString confirmLabel READ ConfirmLabel NOTIFY stateChanged)
    Q_PROPERTY(bool confirmEnabled READ ConfirmEnabled NOTIFY stateChanged)

public:
    /// `purchased` runs once the dialog has closed after a purchase or after the coach saw that the price changed.
    void Setup(SocialApiClient& client, const StickerDto& item, const QString& stableId, Action<> purchased);

    /// The sticker's pictures, for the dialog's StickerAssetLoaderView.
    QVariant Manifest() const { return _sticker.manifest ? QVariant::fromValue(*_sticker.manifest) : QVariant(); }
    QString Price() const { return _price; }
    bool OldPriceShown() const { return _sticker.originalPrice.has_value(); }
    QString OldPrice() const { return _oldPrice; }
    bool DiscountShown() const { return _sticker.discountPercent.has_value(); }
    QString Discount() const { return _discount; }
    QString ConfirmLabel() const { return _confirmLabel; }
    bool ConfirmEnabled() const { return !_busy && !_done; }
    const StickerDto& Sticker() const { return _sticker; }

    Q_INVOKABLE void OnConfirmClicked();

signals:
    void stateChanged();

private:
    static Task<> Buy(QPointer<SocialPurchasePopup> self);
    /// Reads the new balances into the wallet; the dialog may have gone by then.
    static Task<> RefreshWallet(SocialApiClient* api, QString code, QPointer<SocialPurchasePopup> sender);
    void SetConfirmLabel(const QString& label);
    bool Alive() const { return !IsClosing() && !IsClosed(); }

    SocialApiClient* _api = nullptr;
    StickerDto _sticker;
    QString _requestId;
    Action<> _purchased;
    QString _price;
    QString _oldPrice;
    QString _discount;
    QString _confirmLabel;
    bool _busy = false;
    bool _done = false;
    bool _priceConflict = false;
};
