/*
 * Sends the profile page and display name requests and hands back the parsed answer through
 * callbacks. Each method only fills in an ApiCall; Call adds the answer's type and wraps the
 * failure callback, so that failures without a refusal carry a text chosen here. Nothing is cached
 * or stored.
 */
#include "account/profile/PlayerService.h"

namespace {

const QString ServerFallback = u"خطا در دریافت اطلاعات از سرور"_s;
const QString PageUnreadable = u"خطا در دریافت اطلاعات صفحه پروفایل بازیکن"_s;
const QString PolicyText = u"خطا در دریافت اطلاعات تغییر نام"_s;
const QString ChangeText = u"خطا در تغییر نام"_s;

// The request body of a name change; Fields gives it the server's key for Json::Serialize.
struct DisplayNameBody {
    QString displayName;

    static void Fields(auto& field, auto& self) { field("display_name", self.displayName); }
};

/// A failure without a refusal is an answer that didn't read, or a callback that threw: it gets the operation's own
/// words rather than the server's.
FailureCallback UnreadableAs(QString text, FailureCallback onFailure) {
    // The failure is taken by value so that its message can be replaced before it is passed on.
    // With a refusal the message stays as it came; without one it becomes the given text, for
    // instance PageUnreadable for a profile page.
    return [text = std::move(text), onFailure = std::move(onFailure)](ApiFailure failure) {
        if (!failure.refusal) {
            failure.message = text;
        }
        onFailure(failure);
    };
}

// T is the bare record, while the callback gets an optional of it: success can come without a
// value, and callers have to check for that.
template <class T>
void Call(ApiCall call, const QString& unreadable, Callback<std::optional<T>> callback, FailureCallback onFailure) {
    Api::Send<std::optional<T>>(std::move(call), std::move(callback), UnreadableAs(unreadable, std::move(onFailure)));
}

} // namespace

void PlayerService::GetMyPlayerProfilePage(Callback<std::optional<PlayerProfilePageDto>> callback,
                                           FailureCallback onFailure) {
    Call<PlayerProfilePageDto>({u"GET"_s, u"/api/v1/player/profile-page"_s, ServerFallback}, PageUnreadable,
                               std::move(callback), std::move(onFailure));
}

void PlayerService::GetOtherPlayerProfilePage(const QString& playerId,
                                              Callback<std::optional<PlayerProfilePageDto>> callback,
                                              FailureCallback onFailure) {
    // The id goes through Api::Segment because it stands as a single part between two slashes of
    // the path.
    const QString path = u"/api/v1/player/profiles/"_s + Api::Segment(playerId) + u"/profile-page"_s;
    Call<PlayerProfilePageDto>({u"GET"_s, path, ServerFallback}, PageUnreadable, std::move(callback),
                               std::move(onFailure));
}

void PlayerService::GetDisplayNameChangePolicy(Callback<std::optional<DisplayNameChangePolicyDto>> callback,
                                               FailureCallback onFailure) {
    Call<DisplayNameChangePolicyDto>({u"GET"_s, u"/api/v1/player/display-name-policy"_s, PolicyText}, PolicyText,
                                     std::move(callback), std::move(onFailure));
}

void PlayerService::ChangeDisplayName(const QString& displayName,
                                      Callback<std::optional<ChangeDisplayNameResultDto>> callback,
                                      FailureCallback onFailure) {
    // The name is sent as given: trimming and the limit of 50 units are up to the caller, as in
    // ChangeNamePopup. This is the one call here with a body, and the one marked as redacted.
    Call<ChangeDisplayNameResultDto>({.method = u"PUT"_s,
                                      .path = u"/api/v1/player/display-name"_s,
                                      .fallback = ChangeText,
                                      .body = Json::Serialize(DisplayNameBody{displayName}),
                                      .isRedacted = true},
                                     ChangeText, std::move(callback), std::move(onFailure));
}
