#pragma once

/// Owns the ids of the match reminders. The game schedules none, so every operation only withdraws them.
namespace MatchReminderScheduler {

inline constexpr int IdBase = 720'000;
inline constexpr int MaxSlots = 5;

constexpr int SoonId(int slot) {
    return IdBase + 10 * slot + 1;
}

constexpr int KickoffId(int slot) {
    return IdBase + 10 * slot + 2;
}

void Clear();

void Schedule([[maybe_unused]] const auto& nextMatch) {
    Clear();
}

void ScheduleUpcoming([[maybe_unused]] const auto& matches) {
    Clear();
}

} // namespace MatchReminderScheduler
