#pragma once

#include "platform/core/Strings.h"

#include <QColor>

struct TacklingStat {
    QString label;
    /// From 0 to 1.
    float fill = 0;
    QString value;
    QColor color;
};

struct TacklingStyleInfo {
    QString id;
    QString title;
    QString tag;
    QString description;
    QColor dotColor;
    QList<TacklingStat> stats;
};

namespace TacklingStyleCatalog {

inline const QString PopupTitle = u"نوع تکل"_s;
inline const QString PopupSubtitle =
    u"شدت تکل تیم را انتخاب کنید. تکل سخت‌تر توپ بیشتری می‌گیرد اما کارت و مصدومیت بیشتری هم می‌آورد."_s;

/// From the gentlest to the hardest.
const QList<TacklingStyleInfo>& All();

/// Null for an unknown id.
const TacklingStyleInfo* Find(const QString& id);

} // namespace TacklingStyleCatalog
