/*
 * Keeps the playback position in a single record, so saving one match replaces another's. The
 * dismissed strip is likewise a single match id.
 */
#include "team/viewer/MatchPlaybackState.h"

#include "foundation/store/DataManager.h"
#include "foundation/store/JsonData.h"

// These names are the keys on disk.
struct LiveMatchPlayback : JsonData<MatchPlaybackState> {};
struct DismissedResultStripMatchId : StringData {};

std::optional<MatchPlaybackState> MatchPlaybackState::LoadFor(const QString& matchId) {
    // The record may belong to another match; its minute must not be applied to this one.
    const MatchPlaybackState stored = DataManager::Get<LiveMatchPlayback>();
    return stored.matchId == matchId ? std::optional(stored) : std::nullopt;
}

bool MatchPlaybackState::HasWatchedToEnd(const QString& matchId) {
    const std::optional<MatchPlaybackState> state = LoadFor(matchId);
    // Also false for a match that was watched, once another has taken the record.
    return state && state->watchedToEnd;
}

void MatchPlaybackState::Save() const {
    DataManager::Set<LiveMatchPlayback>(*this);
}

void MatchPlaybackState::SaveInBackground() const {
    LiveMatchPlayback key;
    key.Value = *this;
    key.Save();
    Preferences::Instance()->FlushInBackground();
}

bool MatchPlaybackState::IsStripDismissed(const QString& matchId) {
    return DataManager::Get<DismissedResultStripMatchId>() == matchId;
}

void MatchPlaybackState::DismissStrip(const QString& matchId) {
    DataManager::Set<DismissedResultStripMatchId>(matchId);
}
