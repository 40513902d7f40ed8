#include "support/ScriptedHttpClient.h"

#include "platform/core/Strings.h"

#include <gtest/gtest.h>

Task<HttpReply> ScriptedHttpClient::Send(HttpRequest request) {
    if (ignoresPictures && request.url.endsWith(u".png")) {
        Completion<HttpReply> missing;
        missing.Complete({.status = 404, .error = u"failed"_s});
        return missing.Wait();
    }
    requests.append(std::move(request));
    return _unanswered.emplace_back().Wait();
}

void ScriptedHttpClient::Answer(const QString& body, int status, const HttpHeaders& headers) {
    const bool isSuccess = status > 0 && status < 400;
    Answer(HttpReply{
        .status = status, .headers = headers, .body = body.toUtf8(), .error = isSuccess ? QString() : u"failed"_s});
}

void ScriptedHttpClient::Answer(HttpReply reply) {
    ASSERT_FALSE(_unanswered.isEmpty()) << "No request is waiting for an answer.";
    _unanswered.takeFirst().Complete(std::move(reply));
}

void ScriptedHttpClient::Refuse(const QString& code, int status) {
    Answer(uR"({"code":"%1"})"_s.arg(code), status);
}

QString ScriptedHttpClient::Last() const {
    if (requests.isEmpty()) {
        return {};
    }
    const HttpRequest& request = requests.last();
    const QString path = request.url.section(u'/', 3, -1, QString::SectionIncludeLeadingSep);
    return u"%1 %2 %3"_s.arg(request.method, path, QString::fromUtf8(request.body)).trimmed();
}
