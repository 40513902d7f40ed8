#pragma once

#include "chat/window/SocialPopup.h"
#include "ui/popups/PopupManager.h"

#include <QRegularExpression>

/// The bodies of the rows of the open chat window's conversation, oldest first, without their isolates; a message that
/// the server hasn't taken is marked.
inline QStringList ShownConversation() {
    auto* chat = PopupManager::Instance()->GetPopup<SocialPopup>();
    QStringList bodies;
    for (const SocialMessageItem& row : static_cast<SocialMessageList*>(chat->MessageRows())->Rows()) {
        if (!row.key.startsWith(u"d:")) {
            const QString body = QString(row.body).remove(QRegularExpression(u"[\u2066-\u2069]"_s));
            bodies.prepend(row.isPending ? u"unsent: "_s + body : body);
        }
    }
    return bodies;
}
