#include "foundation/text/PersianFloatNumberFixer.h"

#include "foundation/text/ReverseFields.h"
#include "platform/values/NumberFormat.h"

QString PersianFloatNumberFixer::Fix(const QString& raw) {
    const QStringList parts = raw.split(u'.');
    if (parts.size() != 2) {
        return raw;
    }
    return parts[1].toInt() == 0 ? parts[0] : ReverseFields(raw, u'.');
}

QString PersianFloatNumberFixer::Fix(float number, int decimals) {
    return Fix(NumberFormat::Fixed(number, decimals));
}
