#pragma once

#include "chat/api/ReportRecords.h"

#include <QObject>

/// One reason card of the report dialog: the server's reason, and whether it is the coach's choice.
struct SocialReasonItem {
    Q_GADGET
    Q_PROPERTY(QString reasonCode MEMBER reasonCode)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    /// Chosen exactly when its code is not empty and is the chosen one.
    static SocialReasonItem Reason(const ReportReasonDto& reason, const QString& chosenCode);

    QString reasonCode;
    QString title;
    bool selected = false;
};
