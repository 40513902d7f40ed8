#include "foundation/purchases/IapStore.h"

#include "platform/core/Strings.h"

namespace {

constexpr IapStore Stores[] = {IapStore::Auto, IapStore::Bazaar, IapStore::Myket, IapStore::Editor, IapStore::Unknown};

} // namespace

QString IapStoreNames::Spelled(IapStore store) {
    switch (store) {
    case IapStore::Auto:
        return u"Auto"_s;
    case IapStore::Bazaar:
        return u"Bazaar"_s;
    case IapStore::Myket:
        return u"Myket"_s;
    case IapStore::Editor:
        return u"Editor"_s;
    case IapStore::Unknown:
        break;
    }
    return u"Unknown"_s;
}

std::optional<IapStore> IapStoreNames::Parse(const QString& name) {
    for (const IapStore store : Stores) {
        if (Spelled(store).compare(name, Qt::CaseInsensitive) == 0) {
            return store;
        }
    }
    return std::nullopt;
}

QString IapStoreNames::Lower(IapStore store) {
    return Spelled(store).toLower();
}

QString IapStoreNames::ForVerification(IapStore store) {
    return store == IapStore::Bazaar ? u"cafebazaar"_s : Lower(store);
}
