#pragma once

/// The places where a rewarded video unlocks a free reward.
enum class AdZone { DailyReward = 0, LuckyWheel = 1 };
