/*
 * Declares the value behind a feed row, with texts and colours ready-made so that QML needs to
 * know nothing of event types.
 */
#pragma once

#include <QColor>
#include <QObject>

// Declaring the name is enough, because `Of` takes the event by reference.
struct MatchEventDto;

/// One line of the feed.
struct LiveMatchFeedItem {
    Q_GADGET
    Q_PROPERTY(QString minute MEMBER minute)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor textColor MEMBER textColor)
    Q_PROPERTY(QColor dotColor MEMBER dotColor)
    Q_PROPERTY(QColor background MEMBER background)

public:
    static LiveMatchFeedItem Of(const MatchEventDto& event, const QString& homeName, const QString& awayName);

    QString minute;
    QString text;
    QColor textColor;
    QColor dotColor;
    QColor background;
};
