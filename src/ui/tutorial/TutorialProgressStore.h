#pragma once

#include "foundation/store/Keys.h"

/// The device's key decides what is played. The server's copy is merged back into it at start-up.
namespace TutorialProgressStore {

inline constexpr int CompletedIndex = TutorialProgress::Completed;

/// The index of the next step to play, or CompletedIndex.
int ProgressOf(const QString& sequenceId);

/// Also tells the server, once and without waiting for it.
void SaveProgress(const QString& sequenceId, int index);

} // namespace TutorialProgressStore
