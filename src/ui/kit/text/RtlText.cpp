#include "ui/kit/text/RtlText.h"

#include "foundation/text/Isolation.h"

namespace {

constexpr QChar RightToLeftMark = u'\u200F';
constexpr QChar Ellipsis = u'\u2026';

// The narrowest character of our fonts, a narrow space, is 0.064 em wide.
constexpr qreal NarrowestAdvance = 1.0 / 16;
constexpr char16_t PersianZero = u'\u06F0';

constexpr QStringView Signs = u"+-\u2212";
constexpr QStringView Primes = u"\u2032'";
constexpr QStringView WithinNumber = u"/\u066B\u066C";
constexpr QStringView BetweenFields = u".,:-";

// In the game's texts these are arrows, which must not be mirrored as brackets are.
constexpr QStringView Chevrons = u"\u2039\u203A";

bool IsLatinLetter(QChar c) {
    return c.isLetter() && c.direction() == QChar::DirL;
}

bool EndsLatinStretch(QChar c) {
    return c.direction() == QChar::DirAL || c.direction() == QChar::DirR || IsIsolateMark(c) || c == u'\n';
}

class Arranger {
public:
    Arranger(QStringView text, bool verbatim) : _text(text), _verbatim(verbatim) {}

    QString Run() {
        if (!_verbatim) {
            _result += RightToLeftMark;
        }
        while (_position < _text.size()) {
            if (IsLatinLetter(At(_position))) {
                AppendUnit(Take(LatinStretchEnd()));
            } else if (const qsizetype end = NumberEnd(); end > _position) {
                AppendUnit(WithPersianDigits(Take(end)));
            } else if (Chevrons.contains(At(_position))) {
                AppendUnit(Take(_position + 1));
            } else {
                AppendCharacter(At(_position++));
            }
        }
        return _result;
    }

private:
    QChar At(qsizetype index) const { return index >= 0 && index < _text.size() ? _text[index] : QChar(); }

    bool JoinsDigit(qsizetype index, QStringView joiners) const {
        return joiners.contains(At(index)) && At(index + 1).isDigit();
    }

    QStringView Take(qsizetype end) {
        const qsizetype start = std::exchange(_position, end);
        return _text.sliced(start, end - start);
    }

    /// The current position when no number starts there.
    qsizetype NumberEnd() const {
        const bool isSigned = JoinsDigit(_position, Signs) && !At(_position - 1).isDigit();
        if (!isSigned && !At(_position).isDigit()) {
            return _position;
        }
        qsizetype end = _position + 1;
        while (At(end).isDigit() || JoinsDigit(end, WithinNumber)) {
            ++end;
        }
        if (isSigned && JoinsDigit(end, BetweenFields)) {
            return _position; // Bound to this field, the sign would stand in the middle of the whole number.
        }
        return Primes.contains(At(end)) ? end + 1 : end;
    }

    /// The punctuation after a stretch belongs to the Persian sentence around it, if there is one.
    qsizetype LatinStretchEnd() const {
        qsizetype end = _position;
        qsizetype next = _position;
        int openBrackets = 0;
        for (; next < _text.size() && !EndsLatinStretch(At(next)); ++next) {
            const QChar c = At(next);
            if (c.category() == QChar::Punctuation_Open) {
                ++openBrackets;
            } else if (c.category() == QChar::Punctuation_Close && openBrackets > 0) {
                --openBrackets;
                end = next + 1;
            } else if (c.isLetterOrNumber() || c.isMark()) {
                end = next + 1;
            }
        }
        const auto isLineEdge = [this](qsizetype index) { return At(index).isNull() || At(index) == u'\n'; };
        return isLineEdge(_position - 1) && isLineEdge(next) ? next : end;
    }

    static QString WithPersianDigits(QStringView number) {
        QString result = number.toString();
        for (QChar& c : result) {
            if (c.isDigit()) {
                c = QChar(PersianZero + c.digitValue());
            }
        }
        return result;
    }

    void AppendUnit(QStringView unit) {
        if (_verbatim || _isolateDepth > 0) {
            _result += unit;
        } else {
            _result.append(LeftToRightIsolate).append(unit).append(PopIsolate);
        }
    }

    void AppendCharacter(QChar c) {
        if (IsIsolateMark(c)) {
            _isolateDepth = c == PopIsolate ? std::max(0, _isolateDepth - 1) : _isolateDepth + 1;
        }
        _result += c;
    }

    QStringView _text;
    bool _verbatim;
    qsizetype _position = 0;
    int _isolateDepth = 0;
    QString _result;
};

/// Marks and format characters take no room of their own.
bool TakesRoom(char32_t code) {
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Control:
        return false;
    default:
        return true;
    }
}

/// The text up to the first character that can't be seen in `room` ems. Cut before a character that takes room, no
/// cluster loses its marks. Eliding keeps the start of the text, so what shows is the same as for the whole text.
QStringView Visible(QStringView text, qreal room) {
    if (!(room < qreal(text.size()) * NarrowestAdvance)) {
        return text;
    }
    const qsizetype characters = qsizetype(room / NarrowestAdvance) + 1;
    qsizetype seen = 0;
    for (qsizetype index = 0; index < text.size();) {
        const bool isPair =
            text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
        const char32_t code = isPair ? QChar::surrogateToUcs4(text[index], text[index + 1]) : text[index].unicode();
        if (TakesRoom(code) && ++seen > characters) {
            return text.first(index);
        }
        index += isPair ? 2 : 1;
    }
    return text;
}

} // namespace

QString RtlText::Isolate(const QString& text) {
    return Isolated(text);
}

QString RtlText::Arrange(const QString& text, bool verbatim, qreal room) {
    if (text.isEmpty()) {
        return text;
    }
    const QStringView visible = Visible(text, room);
    QString arranged = Arranger(visible, verbatim).Run();
    return visible.size() < text.size() ? arranged + Ellipsis : arranged;
}
