#pragma once

#include "foundation/store/PrefsData.h"
#include "platform/core/Strings.h"
#include "shop/ads/IAdPolicyStore.h"

/// Keeps the policy of each server environment, and the last-shown network, in the preferences store. Every read goes
/// to the store and every write is flushed at once.
class AdPolicyStore final : public IAdPolicyStore {
public:
    /// A stored text whose key is given rather than taken from its class.
    class ScopedString final : public IPrefsData {
    public:
        explicit ScopedString(QString key) : _key(std::move(key)) {}

        void Save() const override;
        void Load() override;

        QString Value;

    private:
        QString _key;
    };

    /// `environment` is the build's API base URL: each server keeps a policy of its own.
    explicit AdPolicyStore(const QString& environment);

    /// The same for every spelling of one address: its case, a trailing '/' or an explicit default port.
    static QString PolicyKey(const QString& environment);

    QString LoadPolicy() const override;
    void SavePolicy(const QString& json) override;
    QString LastShown() const override;
    void SetLastShown(const QString& name) override;

private:
    mutable ScopedString _policy;
    mutable ScopedString _lastShown{u"AdPolicy.LastShownProvider"_s};
};
