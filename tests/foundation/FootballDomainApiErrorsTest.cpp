/*
 * Checks which code and which sentence are taken from a failed football call, where the error
 * message holds the raw body.
 */
#include "foundation/football/FootballDomainApiErrors.h"

#include "support/Testing.h"

namespace {

// Codes are matched by exact case, so TEAM_NOT_FOUND misses our sentence and shows the server's. A
// message beside an empty code is ignored. The request to sign in again is used when a 401 has no
// body, or when the text is "Unauthorized" with status 0.
TEST(FootballDomainApiErrorsTest, OurSentenceComesBeforeTheServersAndTheFallbackLast) {
    const struct {
        int status;
        const char* body;
        const char* code;
        const char* message;
    } cases[] = {
        {402, R"({"code":"team_not_found","message":"theirs"})", "team_not_found", "تیم یافت نشد"},
        {401, R"({"code":"TEAM_NOT_FOUND","message":"theirs"})", "TEAM_NOT_FOUND", "theirs"},
        {400, R"({"code":"new","details":[1]})", "new", "fallback"},
        {400, R"({"code":"","message":"theirs"})", "", "fallback"},
        {502, "<html>", "", "fallback"},
        {400, "[]", "", "fallback"},
        {401, "", "", "لطفا دوباره وارد شوید"},
        {0, "Unauthorized", "", "لطفا دوباره وارد شوید"},
        {0, "session_changed", "", "fallback"},
    };
    for (const auto& [status, body, code, message] : cases) {
        const HttpResponse response{.StatusCode = status, .ErrorMessage = QString::fromUtf8(body)};
        EXPECT_EQ(FootballDomainApiErrors::GetCode(response), QString::fromUtf8(code)) << body;
        EXPECT_EQ(FootballDomainApiErrors::GetMessage(response, u"fallback"_s), QString::fromUtf8(message)) << body;
    }
}

} // namespace
