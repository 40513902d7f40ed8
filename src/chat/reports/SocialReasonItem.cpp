/*
 * Copies a reason's code and title into a fresh row; an empty choice selects none.
 */
#include "chat/reports/SocialReasonItem.h"

SocialReasonItem SocialReasonItem::Reason(const ReportReasonDto& reason, const QString& chosenCode) {
    return {.reasonCode = reason.code,
            .title = reason.title,
            .selected = !reason.code.isEmpty() && reason.code == chosenCode};
}
