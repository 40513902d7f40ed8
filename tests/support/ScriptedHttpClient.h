#pragma once

#include "platform/async/Completion.h"
#include "platform/net/HttpClient.h"

/// A transport whose requests wait until the test answers them, oldest first.
class ScriptedHttpClient final : public HttpClient {
public:
    Task<HttpReply> Send(HttpRequest request) override;

    void Answer(const QString& body, int status = 200, const HttpHeaders& headers = {});
    void Answer(HttpReply reply);

    /// Answers with the server's error body.
    void Refuse(const QString& code, int status = 400);

    qsizetype Unanswered() const { return _unanswered.size(); }

    /// The newest request as "POST /path body".
    QString Last() const;

    QList<HttpRequest> requests;
    /// Answers requests for pictures with 404 at once and keeps them out of the script.
    bool ignoresPictures = false;

private:
    QList<Completion<HttpReply>> _unanswered;
};
