#include "foundation/text/PersianDigits.h"

QString ToPersianDigits(QString text) {
    for (QChar& character : text) {
        if (character >= u'0' && character <= u'9') {
            character = QChar(u'۰' + character.digitValue());
        }
    }
    return text;
}

QString ToPersianDigits(qint64 value) {
    return ToPersianDigits(QString::number(value));
}
