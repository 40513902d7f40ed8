/*
 * Holds a footballer's state as plain fields, and works out his fitness and strength from them on
 * each call, so that no stored result can fall out of step. Line groups the positions from the
 * goal forwards. Fields hands each member with its name to a visitor, which is how the state file
 * writes and reads him.
 */
#pragma once

#include <QString>

namespace devserver {

// The order matters: PenaltyPercentAt subtracts these values, and TrainingCategories is indexed by
// them.
enum class Line { Goal, Defence, Midfield, Attack };

Line LineOf(const QString& position);

struct Footballer {
    static constexpr int FullEnergy = 100;
    static constexpr int YellowsForSuspension = 3;

    QString id;
    QString name;
    QString position;
    double power = 0;
    int age = 0;
    int number = 0;
    int energy = FullEnergy;
    /// League matches that he must still sit out.
    int injuredFor = 0;
    int suspendedFor = 0;
    bool isInjuryMajor = false;
    int yellowCards = 0;
    int redCards = 0;
    int accumulatedYellows = 0;
    bool isTraining = false;

    /// "injured", "suspended", "in_training", or empty.
    QString ReasonNotToPlay() const;
    bool CanPlay() const { return ReasonNotToPlay().isEmpty(); }
    // An injury hides a suspension, as in ReasonNotToPlay(): 2 and 1 give 2, not 3. It is 0 for
    // one who is kept out by training alone.
    int MatchesOut() const { return injuredFor > 0 ? injuredFor : suspendedFor; }
    int PenaltyPercentAt(const QString& place) const;
    double PowerAt(const QString& place) const;
    /// His power there as tiredness leaves it.
    double FormAt(const QString& place) const;

    // The names are keys in the state file. After a rename, the old key is no longer read and the
    // member keeps its default.
    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("name", self.name);
        field("position", self.position);
        field("power", self.power);
        field("age", self.age);
        field("number", self.number);
        field("energy", self.energy);
        field("injuredFor", self.injuredFor);
        field("suspendedFor", self.suspendedFor);
        field("isInjuryMajor", self.isInjuryMajor);
        field("yellowCards", self.yellowCards);
        field("redCards", self.redCards);
        field("accumulatedYellows", self.accumulatedYellows);
        field("isTraining", self.isTraining);
    }
};

} // namespace devserver
