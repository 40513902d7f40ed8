/*
 * Serves the reasons for which a coach may report someone, and takes in the reports themselves. A
 * report passes from the kept ones, where a repeat ends, through checks of its fields against
 * Reasons and of its target against the chat rooms and profile pages, and is stored under the
 * reporter's id only when all of them hold. A failed check throws a Refusal, which leaves the
 * stored reports unchanged. Two test helpers make either route answer 503.
 */
#include "devserver/chat/Reports.h"

#include "devserver/DevServer.h"
#include "devserver/Routes.h"
#include "devserver/account/PlayerPages.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/world/World.h"

#include <QJsonDocument>
#include <QUuid>

namespace devserver {
namespace {

// Counted in QString's UTF-16 units, after the description is trimmed; exactly 500 still passes.
constexpr int LongestDescription = 500;

struct Reason {
    // The code is what a report must send back as its reason_code; the title is only for display.
    const char* code;
    QString title;
};

/// By scope, in the order that the dialog shows them.
const QMap<QString, QList<Reason>> Reasons{
    {u"user"_s,
     {{"offensive_name", u"نام یا تصویر توهین‌آمیز"_s},
      {"harassment", u"آزار و اذیت مربی‌ها"_s},
      {"cheating", u"تقلب یا سوءاستفاده از بازی"_s},
      {"impersonation", u"جعل هویت"_s}}},
    {u"message"_s,
     {{"insult", u"توهین یا فحاشی"_s},
      {"spam", u"هرزنامه یا تبلیغ"_s},
      {"harassment", u"آزار و اذیت"_s},
      {"hate", u"نفرت‌پراکنی"_s},
      {"other", u"دلیل دیگر"_s}}},
};

// Returns the refusal for the caller to throw; `name` tells the client which field was wrong.
Refusal Malformed(const char* name) {
    return {400, u"invalid_request"_s, QJsonObject{{"field", name}}};
}

QJsonValue ReasonsOf(const Call& call) {
    const QString scope = call.Parameter("scope");
    if (!Reasons.contains(scope)) {
        throw Malformed("scope");
    }
    QJsonArray items;
    for (const Reason& reason : Reasons[scope]) {
        items.append(QJsonObject{{"code", reason.code}, {"title", reason.title}, {"scope", scope}});
    }
    return QJsonObject{{"items", items}};
}

/// The coach may report a member of one of his rooms, or a message there, but nothing of his own.
void CheckTarget(const Call& call, const ChatReport& report) {
    const QString coachId = call.Caller().id;
    for (ChatRoom& room : call.world.chatRooms) {
        // Rooms without the caller are skipped, so a message there is answered as not found rather
        // than revealed.
        if (!room.MemberOf(coachId)) {
            continue;
        }
        if (report.targetKind == u"user" && room.MemberOf(report.targetId)) {
            // The coach is a member of each room that gets this far, so a report of himself is
            // caught here in his first room.
            if (report.targetId == coachId) {
                throw Refusal{422, u"cannot_report_self"_s};
            }
            return;
        }
        if (const ChatMessage* message = report.targetKind == u"message" ? room.MessageOf(report.targetId) : nullptr) {
            if (message->authorId == coachId) {
                throw Refusal{422, u"cannot_report_self"_s};
            }
            // The version is compared only when the client sent one: a report made on version 1 of
            // a message that is now at 2 gets 409 with current_version 2, so that the coach can
            // look again.
            if (report.expectedVersion && *report.expectedVersion != message->version) {
                throw Refusal{409, u"version_conflict"_s, QJsonObject{{"current_version", message->version}}};
            }
            return;
        }
    }
    // A coach met outside the chat, on a leaderboard or in a league table, is reported from his profile page.
    if (report.targetKind == u"user" && report.targetId != coachId && HasProfilePage(call.world, report.targetId)) {
        return;
    }
    // Reached by a coach who is in no room at all; the loop has dealt with the others.
    if (report.targetKind == u"user" && report.targetId == coachId) {
        throw Refusal{422, u"cannot_report_self"_s};
    }
    throw Refusal{404, report.targetKind == u"user" ? u"user_not_found"_s : u"message_not_found"_s};
}

QJsonObject ReportDocument(const ChatReport& report) {
    return {{"report_id", report.id}, {"client_report_id", report.clientReportId}, {"status", "received"}};
}

Response FileReport(const Call& call) {
    QList<ChatReport>& reports = call.world.chatReports[call.Caller().id];
    const QString clientReportId = call.Text("client_report_id");
    // Looked up before the other fields are read, so a repeat answers the first report even if the
    // rest of its body differs, and adds nothing.
    if (const auto kept = std::ranges::find(reports, clientReportId, &ChatReport::clientReportId);
        kept != reports.end()) {
        return JsonResponse(ReportDocument(*kept));
    }
    // The body is parsed here to tell a missing or null expected_version from a given one;
    // call.Integer reads it only when there is something to read.
    const QJsonValue version = QJsonDocument::fromJson(call.request.body).object().value(u"expected_version"_s);
    ChatReport report{
        .clientReportId = clientReportId,
        .id = QUuid::createUuid().toString(QUuid::WithoutBraces),
        .targetKind = call.Text("target_kind"),
        .targetId = call.Text("target_id"),
        .reasonCode = call.Text("reason_code"),
        .description = call.OptionalText("description").trimmed(),
        .expectedVersion =
            version.isNull() || version.isUndefined() ? std::nullopt : std::optional(call.Integer("expected_version")),
        .at = call.now,
    };
    // Must come before the reason check: a const QMap gives an empty list for an unknown key, so a
    // bad target_kind would otherwise be blamed on reason_code.
    if (!Reasons.contains(report.targetKind)) {
        throw Malformed("target_kind");
    }
    if (std::ranges::none_of(Reasons[report.targetKind], [&](const Reason& reason) {
            return report.reasonCode == QLatin1StringView(reason.code);
        })) {
        throw Malformed("reason_code");
    }
    if (report.description.size() > LongestDescription) {
        throw Malformed("description");
    }
    // Throws unless the target may be reported, so it has to stay ahead of the append; a refused
    // client_report_id can then be used again.
    CheckTarget(call, report);

    reports.append(report);
    Response response = JsonResponse(ReportDocument(report));
    // Tells a newly kept report from a repeat, which returns above without this status.
    response.status = 201;
    return response;
}

} // namespace

void AddChatReportRoutes(Router& router) {
    router.Add(u"GET /api/v1/reports/reasons"_s, ReasonsOf);
    router.AddRaw(u"POST /api/v1/reports"_s, FileReport);
}

void FailReportReasons(DevServer& server, int count) {
    // Adds one override for each failure wanted; a count of zero adds none.
    for (int failure = 0; failure < count; ++failure) {
        server.Override(u"GET"_s, u"/reports/reasons"_s, ErrorResponse({503, u"internal_error"_s}));
    }
}

void FailReports(DevServer& server, int count) {
    for (int failure = 0; failure < count; ++failure) {
        server.Override(u"POST"_s, u"/api/v1/reports"_s, ErrorResponse({503, u"internal_error"_s}));
    }
}

} // namespace devserver
