#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ShopService;

/// The field in which the player types a gift code, and its button. A code that breaks the rule is refused before
/// any request; a redeemed one empties the field and shows what it gave, a refused one stays for another try. It
/// shares the service's own flag of a redemption under way, so that no other section starts one meanwhile.
class GiftCodeSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ Code WRITE SetCode NOTIFY changed)
    Q_PROPERTY(bool canEdit READ CanEdit NOTIFY changed)
    Q_PROPERTY(bool canRedeem READ CanRedeem NOTIFY changed)
    Q_PROPERTY(QString buttonText READ ButtonText NOTIFY changed)

public:
    explicit GiftCodeSection(QObject* parent = nullptr);

    /// From the button and from the keyboard's submit.
    Q_INVOKABLE void Redeem();

    QString Code() const { return _code; }
    void SetCode(const QString& code);
    bool CanEdit() const { return !_busy; }
    bool CanRedeem() const { return !_busy && !_code.trimmed().isEmpty(); }
    QString ButtonText() const;

signals:
    void changed();
    /// The template takes the focus from the field, which puts the keyboard away.
    void focusReleased();

private:
    /// The answer came: the field is usable again, and empty after a redeemed code.
    void Settle(bool redeemed);

    ShopService& _service;
    QString _code;
    bool _busy = false;
};
