#include "platform/core/Guid.h"

#include "platform/core/Strings.h"

#include <QRegularExpression>

std::optional<QUuid> ParseGuid(const QString& text) {
    static const QString hyphens = u"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"_s;
    static const QRegularExpression forms(uR"(^(?:[0-9a-f]{32}|%1|\{%1\}|\(%1\))$)"_s.arg(hyphens),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression initialiser(
        uR"(^\{0x([0-9a-f]{1,8}),0x([0-9a-f]{1,4}),0x([0-9a-f]{1,4}),\{((?:0x[0-9a-f]{1,2},){7}0x[0-9a-f]{1,2})\}\}$)"_s,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression space(u"\\s"_s);
    static const QRegularExpression notHex(u"[^0-9a-f]"_s, QRegularExpression::CaseInsensitiveOption);

    const QString trimmed = text.trimmed();
    if (forms.match(trimmed).hasMatch()) {
        const QString digits = QString(trimmed).remove(notHex);
        return QUuid::fromString(u"%1-%2-%3-%4-%5"_s.arg(digits.first(8), digits.sliced(8, 4), digits.sliced(12, 4),
                                                         digits.sliced(16, 4), digits.sliced(20)));
    }
    const QRegularExpressionMatch match = initialiser.match(QString(trimmed).remove(space));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    uchar bytes[8];
    const QStringList last = match.captured(4).split(u',');
    for (int i = 0; i < 8; ++i) {
        bytes[i] = uchar(last[i].sliced(2).toUInt(nullptr, 16));
    }
    return QUuid(match.captured(1).toUInt(nullptr, 16), ushort(match.captured(2).toUInt(nullptr, 16)),
                 ushort(match.captured(3).toUInt(nullptr, 16)), bytes[0], bytes[1], bytes[2], bytes[3], bytes[4],
                 bytes[5], bytes[6], bytes[7]);
}
