/*
 * Carries the outcome of a load or a show, as a result with a message, from a network to whoever
 * asked.
 */
#pragma once

#include <QString>

enum class AdLoadResult { Loaded = 0, Failed = 1 };
enum class AdShowResult { Rewarded = 0, Dismissed = 1, Failed = 2 };

// A default-built response counts as failed, so success has to be stated.
struct RewardedAdLoadResponse {
    AdLoadResult Result = AdLoadResult::Failed;
    /// Empty on success.
    QString Message;

    bool IsLoaded() const { return Result == AdLoadResult::Loaded; }

    static RewardedAdLoadResponse Loaded() { return {.Result = AdLoadResult::Loaded}; }
    static RewardedAdLoadResponse Failed(QString message) { return {AdLoadResult::Failed, std::move(message)}; }
};

// IsRewarded is false for both Dismissed and Failed; read Result to tell them apart. Of the three
// factories, only Failed sets a message.
struct RewardedAdShowResponse {
    AdShowResult Result = AdShowResult::Failed;
    QString Message;

    bool IsRewarded() const { return Result == AdShowResult::Rewarded; }

    static RewardedAdShowResponse Rewarded() { return {.Result = AdShowResult::Rewarded}; }
    static RewardedAdShowResponse Dismissed() { return {.Result = AdShowResult::Dismissed}; }
    static RewardedAdShowResponse Failed(QString message) { return {AdShowResult::Failed, std::move(message)}; }
};
