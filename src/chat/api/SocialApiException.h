#pragma once

#include "platform/core/Strings.h"

#include <stdexcept>

/// How every request of the chat's REST client fails. Its message is the text for people.
class SocialApiException final : public std::runtime_error {
public:
    /// The client's own codes, beside those of the server.
    static constexpr auto SessionChanged = "session_changed"_L1;
    static constexpr auto InvalidResponse = "invalid_response"_L1;
    static constexpr auto RequestFailed = "request_failed"_L1;

    SocialApiException(qint64 statusCode, QString code, QString message)
        : std::runtime_error(message.toStdString()),
          _statusCode(statusCode),
          _code(std::move(code)),
          _message(std::move(message)) {}

    /// Of the answer; 0 when the client refused by itself or no answer came.
    qint64 StatusCode() const { return _statusCode; }
    /// The server's error code, or one of the client's own.
    const QString& Code() const { return _code; }
    const QString& Message() const { return _message; }

private:
    qint64 _statusCode;
    QString _code;
    QString _message;
};
