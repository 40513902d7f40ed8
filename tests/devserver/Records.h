#pragma once

#include "ApiClient.h"
#include "platform/json/Json.h"

#include <QJsonDocument>

/// Every member name of a document, at every depth; the entries of a list share theirs.
inline QStringList MemberNames(const QJsonValue& value, const QString& prefix = {}) {
    QStringList names;
    if (value.isArray()) {
        for (const QJsonValue entry : value.toArray()) {
            names += MemberNames(entry, prefix + u"[]"_s);
        }
    }
    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        names += prefix + u'.' + member.key();
        names += MemberNames(member.value(), prefix + u'.' + member.key());
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

inline QJsonValue Document(const QString& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

/// The game's record takes in every member of the answer, and the answer has every member of the record.
template <class Record>
void ExpectReadsInto(const Answer& answer) {
    ASSERT_LT(answer.status, 300) << answer.body.toStdString();
    const QString written = Json::Serialize(Json::Parse<Record>(QString::fromUtf8(answer.body)));
    EXPECT_EQ(MemberNames(answer.json), MemberNames(Document(written))) << answer.body.toStdString();
}
