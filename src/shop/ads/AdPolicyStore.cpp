/*
 * Keeps the policy text and the last-shown name in Preferences, and derives the policy's key from
 * the server address. The key is fixed when the store is built. A read loads into the mutable
 * ScopedString and returns its Value, while a write sets Value first and then hands the object to
 * DataManager::Save.
 */
#include "shop/ads/AdPolicyStore.h"

#include "foundation/store/DataManager.h"

#include <QHash>
#include <QUrl>

namespace {

int DefaultPort(const QString& scheme) {
    static const QHash<QString, int> ports{
        {u"http"_s, 80}, {u"https"_s, 443}, {u"ws"_s, 80}, {u"wss"_s, 443}, {u"ftp"_s, 21}};
    // QUrl::port() also gives -1 for no port, so with an unlisted scheme an explicit port is kept.
    return ports.value(scheme, -1);
}

QString WithoutTrailingSlashes(QString text) {
    while (text.endsWith(u'/')) {
        text.chop(1);
    }
    return text;
}

/// Scheme and authority in lower case, then the path as it is written.
QString Normalised(const QString& environment) {
    const QString text = WithoutTrailingSlashes(environment.trimmed());
    const QUrl url(text, QUrl::StrictMode);
    // Text that isn't a full address with a host serves as the key as it is, with its case kept.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        return text;
    }
    const QString scheme = url.scheme().toLower();
    QString authority = url.host(QUrl::FullyEncoded);
    // An IPv6 host keeps its brackets, or its last group could be read as the port.
    if (authority.contains(u':')) {
        authority = u'[' + authority + u']';
    }
    if (!url.userInfo().isEmpty()) {
        authority.prepend(url.userInfo(QUrl::FullyEncoded) + u'@');
    }
    // Port 443 on https is dropped, while 8443 stays and makes a separate key.
    if (url.port() != -1 && url.port() != DefaultPort(scheme)) {
        authority += u':' + QString::number(url.port());
    }
    return scheme + u"://"_s + authority.toLower() + WithoutTrailingSlashes(url.path(QUrl::FullyEncoded));
}

} // namespace

void AdPolicyStore::ScopedString::Save() const {
    Preferences::Instance()->SetString(_key, Value);
}

void AdPolicyStore::ScopedString::Load() {
    Value = Preferences::Instance()->GetString(_key);
}

AdPolicyStore::AdPolicyStore(const QString& environment) : _policy(PolicyKey(environment)) {}

QString AdPolicyStore::PolicyKey(const QString& environment) {
    // Changing the prefix or the normalisation gives new keys, under which policies saved earlier
    // aren't found.
    return u"AdPolicy.v1."_s + QString::fromLatin1(QUrl::toPercentEncoding(Normalised(environment)));
}

QString AdPolicyStore::LoadPolicy() const {
    _policy.Load();
    return _policy.Value;
}

void AdPolicyStore::SavePolicy(const QString& json) {
    _policy.Value = json;
    DataManager::Save(_policy);
}

QString AdPolicyStore::LastShown() const {
    _lastShown.Load();
    return _lastShown.Value;
}

void AdPolicyStore::SetLastShown(const QString& name) {
    _lastShown.Value = name;
    DataManager::Save(_lastShown);
}
