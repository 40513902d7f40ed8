#pragma once

#include <QString>

#include <optional>

/// Where the player stopped watching. The device keeps one position: saving replaces that of any other match.
struct MatchPlaybackState {
    QString matchId;
    int minute = 0;
    int speed = 1;
    bool secondHalfStarted = false;
    bool watchedToEnd = false;

    static std::optional<MatchPlaybackState> LoadFor(const QString& matchId);
    static bool HasWatchedToEnd(const QString& matchId);
    void Save() const;
    /// For the saves of a running match, whose frames can't wait for the disk.
    void SaveInBackground() const;

    // The home page's strip with the last result. Only the latest dismissal is kept.
    static bool IsStripDismissed(const QString& matchId);
    static void DismissStrip(const QString& matchId);

    static void Fields(auto& field, auto& self) {
        field("match_id", self.matchId);
        field("minute", self.minute);
        field("speed", self.speed);
        field("second_half_started", self.secondHalfStarted);
        field("watched_to_end", self.watchedToEnd);
    }
};
