/*
 * Installs the embedded fonts on first use and turns icon names into characters. The two family
 * getters load their files once per process and return the remembered family name from then on.
 * IconGlyph goes to its object's own cache first and searches the style table only for a name
 * without a glyph.
 */
#include "ui/kit/text/Fonts.h"

#include "platform/core/Strings.h"

#include <QFontDatabase>
#include <QQmlInfo>
#include <QResource>

namespace {

QByteArray Embedded(const QString& path) {
    return QResource(u":/fonts/"_s + path).uncompressedData();
}

QString Install(const QString& path) {
    // Data that Qt can't load yields no families, and `value(0)` then gives an empty name instead
    // of failing.
    return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(Embedded(path))).value(0);
}

/// The icon font comes with a table whose rows read `"soccer": F04B8,`.
QString FindIconGlyph(const QString& name) {
    constexpr qsizetype CodeLength = 5;
    static const QByteArray table = Embedded(u"@mdi/font/scss/_variables.scss"_s);

    // With both quotes in the key only a whole name matches, not a longer one that contains it.
    const QByteArray key = '"' + name.toUtf8() + "\": ";
    const qsizetype row = table.indexOf(key);
    if (row < 0) {
        return {};
    }
    // F04B8 lies beyond 16 bits, so the glyph is a string of two UTF-16 units and wouldn't fit a
    // QChar.
    const char32_t code = table.mid(row + key.size(), CodeLength).toUInt(nullptr, 16);
    return QString::fromUcs4(&code, 1);
}

} // namespace

QString Fonts::TextFamily() {
    static const QString family = [] {
        Install(u"vazirmatn/fonts/ttf/Vazirmatn-Black.ttf"_s);
        Install(u"vazirmatn/fonts/ttf/Vazirmatn-Bold.ttf"_s);
        return Install(u"vazirmatn/fonts/ttf/Vazirmatn-Regular.ttf"_s);
    }();
    return family;
}

QString Fonts::IconFamily() {
    static const QString family = Install(u"@mdi/font/fonts/materialdesignicons-webfont.ttf"_s);
    return family;
}

QString Fonts::IconGlyph(const QString& name) {
    if (name.isEmpty()) {
        return {};
    }
    // An unknown name leaves an empty entry here, so each later request searches and warns again.
    QString& glyph = _glyphsByName[name];
    if (glyph.isEmpty()) {
        glyph = FindIconGlyph(name);
    }
    if (glyph.isEmpty()) {
        qmlWarning(this) << "No icon is named " << name;
    }
    return glyph;
}
