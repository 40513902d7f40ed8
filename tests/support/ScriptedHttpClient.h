#pragma once

#include "platform/async/Completion.h"
#include "platform/net/HttpClient.h"

#include <functional>

/// A transport whose requests wait until the test answers them, oldest first.
class ScriptedHttpClient final : public HttpClient {
public:
    Task<HttpReply> Send(HttpRequest request) override;

    void Answer(const QString& body, int status = 200, const HttpHeaders& headers = {});
    void Answer(HttpReply reply);

    /// Answers with the server's error body.
    void Refuse(const QString& code, int status = 400);

    /// Answers the oldest waiting request whose path ends so, wherever it is in the queue.
    void AnswerTo(QStringView pathEnd, const QString& body, int status = 200);
    /// Answers every waiting request, oldest first, with the body that `bodyFor` gives for its address.
    void AnswerEach(const std::function<QString(const QString& url)>& bodyFor);

    qsizetype Unanswered() const { return _unanswered.size(); }
    /// Runs the event loop until a request waits for its answer, for work that reaches the network from a worker's
    /// result. False when none came.
    [[nodiscard]] bool AwaitRequest(std::chrono::milliseconds patience = 20s) const;

    /// The newest request as "POST /path body".
    QString Last() const;

    QList<HttpRequest> requests;
    /// Answers requests for pictures with 404 at once and keeps them out of the script.
    bool ignoresPictures = false;

private:
    struct Waiting {
        QString url;
        Completion<HttpReply> reply;
    };

    static HttpReply Reply(const QString& body, int status, const HttpHeaders& headers = {});

    QList<Waiting> _unanswered;
};
