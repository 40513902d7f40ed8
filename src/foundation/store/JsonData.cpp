#include "foundation/store/JsonData.h"

#include "platform/core/Log.h"

void RetainCorruptData(const QString& key, const QString& text, AtRest rest) {
    const QString corruptKey = key + u".corrupt"_s;
    if (Preferences::Instance()->HasKey(corruptKey)) {
        Log::Warning(u"[JsonData] Invalid saved data for %1; using defaults. An earlier one is kept in %2; this one is "
                     u"dropped."_s.arg(key, corruptKey));
        return;
    }
    if (rest == AtRest::Sealed) {
        Preferences::Instance()->SetSecret(corruptKey, text);
    } else {
        Preferences::Instance()->SetString(corruptKey, text);
    }
    Log::Warning(
        u"[JsonData] Invalid saved data for %1; using defaults. Original retained in %2."_s.arg(key, corruptKey));
}
