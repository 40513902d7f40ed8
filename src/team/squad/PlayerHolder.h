#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Who a footballer is, on any card or row. PlayerPortrait and PositionSign draw it.
struct PlayerHolder {
    Q_GADGET
    QML_VALUE_TYPE(playerHolder)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString power MEMBER power)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl)
    Q_PROPERTY(QString position MEMBER position)
    Q_PROPERTY(QColor positionColor MEMBER positionColor)

public:
    /// Without `powerDecimals` the power keeps all its digits.
    static PlayerHolder Setup(const QString& name, float power, const QString& imageUrl, const QString& position = {},
                              std::optional<int> powerDecimals = {});

    /// The server sends the folder; the file is named after the footballer.
    static QString PhotoUrl(const QString& imageUrl, const QString& name);

    bool operator==(const PlayerHolder&) const = default;

    QString name;
    /// For a label that is not verbatim.
    QString power;
    QString photoUrl;
    QString position;
    /// Invalid for a position that has no sign.
    QColor positionColor;
};
