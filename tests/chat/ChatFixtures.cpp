/*
 * Turns the requests recorded by the played server into plain lines for comparison, and passes out
 * its answers one by one, running pending events after each.
 */
#include "chat/ChatFixtures.h"

QStringList ChatFixture::Sent(qsizetype from) const {
    QStringList sent;
    for (const HttpRequest& request : http.requests.mid(from)) {
        // Scheme, empty part and host are sections 0 to 2, so the path begins at 3 and keeps its
        // slash.
        const QString path = request.url.section(u'/', 3, -1, QString::SectionIncludeLeadingSep);
        sent.append(u"%1 %2 %3"_s.arg(request.method, path, QString::fromUtf8(request.body)).trimmed());
    }
    return sent;
}

void ChatFixture::Answer(const QString& body, int status) {
    http.Answer(body, status);
    ProcessEvents();
}

QString ChatFixture::Presence(const QString& sessionId, bool foreground) {
    return uR"(PUT /api/v1/chat/presence {"session_id":"%1","foreground":%2})"_s.arg(sessionId,
                                                                                     foreground ? "true" : "false");
}
