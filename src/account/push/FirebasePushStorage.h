#pragma once

#include "account/push/PushRegistrationRecords.h"

/// Where the push registration keeps its state.
class IFirebasePushStorage {
public:
    virtual ~IFirebasePushStorage() = default;

    /// A new state when nothing is stored. Throws when what is stored can't be read.
    virtual FirebasePushState Load() = 0;
    /// Throws when the state can't be written; what was stored before stays intact.
    virtual void Save(const FirebasePushState& state) = 0;
};

/// Keeps the state in one JSON file, replaced whole through a ".tmp" beside it that has reached the disk first.
class FirebasePushFileStorage final : public IFirebasePushStorage {
public:
    /// "push-registration-v2.json" in the data folder.
    static constexpr QLatin1StringView FileName{"push-registration-v2.json"};

    explicit FirebasePushFileStorage(QString path) : _path(std::move(path)) {}

    FirebasePushState Load() override;
    void Save(const FirebasePushState& state) override;

private:
    QString _path;
};
