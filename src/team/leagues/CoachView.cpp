/*
 * Builds what is shown of a coach from a record that may be missing.
 */
#include "team/leagues/CoachView.h"

CoachView CoachView::Apply(const std::optional<CoachDto>& coach, const QString& fallbackName) {
    const QString name = coach && !coach->displayName.isEmpty() ? coach->displayName : fallbackName;
    // A record is enough for a coach to be shown, even if neither it nor the fallback gives a
    // name.
    CoachView view = ApplyAvatar(coach, coach || !name.isEmpty());
    view.name = name;
    return view;
}

CoachView CoachView::ApplyAvatar(const std::optional<CoachDto>& coach, std::optional<bool> hasCoach) {
    const bool isShown = hasCoach.value_or(coach.has_value());
    return {.hasCoach = isShown, .avatarUrl = isShown && coach ? coach->AvatarUrl() : QString()};
}
