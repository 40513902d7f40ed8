#pragma once

#include <QString>

/// Owns the ids of the training reminders. The game schedules none, so every operation only withdraws them.
namespace TrainingReminderScheduler {

inline constexpr int IdBase = 730'000;

int NotificationId(const QString& category);
void CancelForCategory(const QString& category);
void ClearAll();

void SyncFromTraining([[maybe_unused]] const auto& training) {
    ClearAll();
}

} // namespace TrainingReminderScheduler
