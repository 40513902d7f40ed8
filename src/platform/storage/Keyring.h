#pragma once

#include <QByteArray>
#include <QString>

/// The desktop's protected key storage. A call waits for it, but only briefly.
class Keyring {
public:
    virtual ~Keyring() = default;

    /// Empty when the entry is missing, or the keyring is absent, locked or slow.
    virtual QByteArray Read(const QString& entry) const;

    virtual bool Write(const QString& entry, const QByteArray& secret) const;
};
