#include "foundation/text/FormationLabelFixer.h"

#include "foundation/text/ReverseFields.h"

namespace {

bool IsFormationDigit(QChar character) {
    const auto isDigitFrom = [code = character.unicode()](char16_t zero) { return code >= zero && code <= zero + 9; };
    return isDigitFrom(u'0') || isDigitFrom(u'\u0660') || isDigitFrom(u'\u06F0');
}

bool AllPartsAreDigits(const QStringList& parts) {
    return std::ranges::all_of(parts, [](const QString& part) {
        const QString digits = part.trimmed();
        return !digits.isEmpty() && std::ranges::all_of(digits, IsFormationDigit);
    });
}

} // namespace

QString FormationLabelFixer::FixForRtlDisplay(const QString& formation) {
    return AllPartsAreDigits(formation.split(u'-')) ? ReverseFields(formation, u'-') : formation;
}
