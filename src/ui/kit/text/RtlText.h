#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Prepares a text for Qt's bidirectional layout.
///
/// The game's own texts run strictly from right to left, number by number: the formatters write 1,250,000 as
/// "000,250,1". Outside text (names, chat, the server's messages) gets the standard layout instead. Either way digits
/// become Persian digits, except in a stretch that starts with a Latin letter.
class RtlText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Wraps outside text so that it keeps its standard layout within one of the game's texts. For a template; C++
    /// calls `Isolated` (foundation/text/Isolation.h), which this is.
    Q_INVOKABLE static QString Isolate(const QString& text);

    /// What a Label draws for its text. `room` is the most that the label can show, in ems of its smallest size: text
    /// beyond it is cut off before it is shaped, and an ellipsis marks the cut.
    Q_INVOKABLE static QString Arrange(const QString& text, bool verbatim, qreal room);
};
