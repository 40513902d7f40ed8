#pragma once

#include "foundation/http/Api.h"

/// Holds the last copy of a document about one team. It never answers for another, such as next season's.
template <class Document>
class TeamDocument {
public:
    const std::optional<Document>& Held() const { return _document; }
    void Drop() { _document.reset(); }

    /// Answers at once from the held copy, or else reads and holds it. `Answer` is the document, or an optional one.
    template <class Answer>
    void Get(const QString& teamInstanceID, const QString& tail, const QString& fallback, Callback<Answer> callback,
             FailureCallback onFailure, bool forceRefresh = false) {
        if (!forceRefresh && _document && _teamInstanceID == teamInstanceID) {
            Api::AnswerWith<Answer>(*_document, fallback, callback, onFailure);
            return;
        }
        const auto onAnswer = [=, this](const Answer& answer) {
            _document = answer;
            _teamInstanceID = teamInstanceID;
            callback(answer);
        };
        Api::Get<Answer>(Api::TeamPath(teamInstanceID, tail), fallback, onAnswer, std::move(onFailure));
    }

private:
    std::optional<Document> _document;
    QString _teamInstanceID;
};
