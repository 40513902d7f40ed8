#pragma once

#include "platform/time/Instant.h"

#include <optional>

/// What a running training shows now, in the training popup and on the hub alike, so that the two always agree.
namespace TrainingProgress {

/// The server's figure is as old as its answer; the bar moves on with the countdown.
int PercentNow(int serverPercent, const std::optional<Instant>& startedAt, const std::optional<Instant>& endsAt);

/// The device's clock only offers the claim; the server still decides it.
bool HasEnded(const std::optional<Instant>& endsAt);

} // namespace TrainingProgress
