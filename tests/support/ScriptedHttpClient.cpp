/*
 * Holds every request back until the test decides its answer. Send() notes the request and queues
 * a Completion, whose task the caller awaits. The answering methods take an entry off that queue
 * and complete it with a reply, which lets the caller go on.
 */
#include "support/ScriptedHttpClient.h"

#include "platform/core/Strings.h"
#include "support/Testing.h"

#include <gtest/gtest.h>

Task<HttpReply> ScriptedHttpClient::Send(HttpRequest request) {
    // Such a picture request gets a task that is already complete, and enters neither `requests`
    // nor the queue.
    if (ignoresPictures && request.url.endsWith(u".png")) {
        Completion<HttpReply> missing;
        missing.Complete({.status = 404, .error = u"failed"_s});
        return missing.Wait();
    }
    // Copied first, because the request is moved away on the next line.
    const QString url = request.url;
    requests.append(std::move(request));
    return _unanswered.emplace_back(url).reply.Wait();
}

HttpReply ScriptedHttpClient::Reply(const QString& body, int status, const HttpHeaders& headers) {
    // A status of 0 or less stands for a request that got no HTTP answer, and fails like one from
    // 400 up.
    const bool isSuccess = status > 0 && status < 400;
    return {.status = status, .headers = headers, .body = body.toUtf8(), .error = isSuccess ? QString() : u"failed"_s};
}

void ScriptedHttpClient::Answer(const QString& body, int status, const HttpHeaders& headers) {
    Answer(Reply(body, status, headers));
}

void ScriptedHttpClient::Answer(HttpReply reply) {
    // ASSERT_FALSE returns from the method when it fails, so takeFirst() never meets an empty
    // list.
    ASSERT_FALSE(_unanswered.isEmpty()) << "No request is waiting for an answer.";
    _unanswered.takeFirst().reply.Complete(std::move(reply));
}

void ScriptedHttpClient::AnswerTo(QStringView pathEnd, const QString& body, int status) {
    const auto waiting =
        std::ranges::find_if(_unanswered, [pathEnd](const Waiting& request) { return request.url.endsWith(pathEnd); });
    ASSERT_NE(waiting, _unanswered.end()) << "No request for " << pathEnd.toString().toStdString() << " is waiting.";
    // The reply is copied out and its entry erased before it completes, since the code it wakes
    // may send another request and change the queue.
    const Completion<HttpReply> reply = waiting->reply;
    _unanswered.erase(waiting);
    reply.Complete(Reply(body, status));
}

void ScriptedHttpClient::Refuse(const QString& code, int status) {
    // The code goes into the JSON as it is, so it must need no escaping.
    Answer(uR"({"code":"%1"})"_s.arg(code), status);
}

void ScriptedHttpClient::AnswerEach(const std::function<QString(const QString& url)>& bodyFor) {
    // Runs until the queue is empty, so requests that an answer sets off during the loop are
    // answered as well.
    while (!_unanswered.isEmpty()) {
        const Waiting waiting = _unanswered.takeFirst();
        waiting.reply.Complete(Reply(bodyFor(waiting.url), 200));
    }
}

QString ScriptedHttpClient::Last() const {
    if (requests.isEmpty()) {
        return {};
    }
    const HttpRequest& request = requests.last();
    const QString path = request.url.section(u'/', 3, -1, QString::SectionIncludeLeadingSep);
    return u"%1 %2 %3"_s.arg(request.method, path, QString::fromUtf8(request.body)).trimmed();
}

bool ScriptedHttpClient::AwaitRequest(std::chrono::milliseconds patience) const {
    return WaitUntil([this] { return !_unanswered.isEmpty(); }, patience);
}
