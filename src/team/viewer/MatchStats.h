/*
 * Running totals of a match for both sides, starting at zero and compared as a whole.
 */
#pragma once

struct MatchStats {
    int homeShots = 0;
    int awayShots = 0;
    int homeCorners = 0;
    int awayCorners = 0;
    int homeFouls = 0;
    int awayFouls = 0;
    int homeYellows = 0;
    int awayYellows = 0;
    int homeReds = 0;
    int awayReds = 0;

    bool operator==(const MatchStats&) const = default;
};
