#pragma once

#include "foundation/football/CoachDto.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What a row or a panel shows of a coach. CoachBadge draws it.
struct CoachView {
    Q_GADGET
    QML_VALUE_TYPE(coachView)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool hasCoach MEMBER hasCoach)
    Q_PROPERTY(QString avatarUrl MEMBER avatarUrl)

public:
    /// A team without a coach record still has a coach when it has a fallback name.
    static CoachView Apply(const std::optional<CoachDto>& coach, const QString& fallbackName = {});

    /// The avatar alone. Unless told otherwise, there is a coach when there is a record.
    static CoachView ApplyAvatar(const std::optional<CoachDto>& coach, std::optional<bool> hasCoach = {});

    bool operator==(const CoachView&) const = default;

    QString name;
    bool hasCoach = false;
    QString avatarUrl;
};
