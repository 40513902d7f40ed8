#pragma once

#include "platform/core/ScopedInstance.h"
#include "platform/storage/SecretBox.h"

#include <QMap>
#include <QString>

#include <future>

/// The key-value store in the data folder. Changes reach the disk at Flush, all or none of them.
class Preferences : public ScopedInstance<Preferences> {
public:
    explicit Preferences(SecretBox secrets);

    bool HasKey(const QString& key) const;

    int GetInt(const QString& key, int fallback = 0) const;
    float GetFloat(const QString& key, float fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;

    /// A value that can't be decrypted reads as absent.
    QString GetSecret(const QString& key, const QString& fallback = {}) const;

    void SetInt(const QString& key, int value);
    void SetFloat(const QString& key, float value);
    void SetString(const QString& key, const QString& value);
    void SetSecret(const QString& key, const QString& value);

    void Flush();

    /// Doesn't wait for the disk. While an earlier write is still under way, the changes are left to the next flush.
    void FlushInBackground();

private:
    void AwaitBackgroundWrite();

    SecretBox _secrets;
    QMap<QString, QString> _values;
    bool _isDirty = false;
    std::future<bool> _backgroundWrite; // Its destructor waits for the write.
};
