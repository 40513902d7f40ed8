#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Encrypts short texts under one key.
class SecretBox {
public:
    static QByteArray NewKey();
    static bool IsKey(const QByteArray& key);

    explicit SecretBox(QByteArray key);

    QString Seal(const QString& text) const;

    /// None for anything that wasn't sealed under this key.
    std::optional<QString> Open(const QString& sealed) const;

private:
    QByteArray _key;
};
