#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class StepCompletion { TapTarget = 0, TapAnywhere = 1, Custom = 2 };

enum class AssistantMood { Default = 0, Smile = 1, LittleSmile = 2, Sad = 3, Worry = 4 };

struct TutorialStep {
    QString message;
    AssistantMood mood = AssistantMood::Default;
    /// Empty to dim the whole screen.
    QString targetId;
    StepCompletion completion = StepCompletion::TapTarget;
    /// For a TapAnywhere step about something that may be absent: speak at once, and highlight it if it comes.
    bool optionalTarget = false;
    /// For a target in a list, which may lie below the fold.
    bool scrollIntoView = false;
    /// What ends a Custom step, through TutorialService::NotifyCustom.
    QString customKey;

    bool IsOptional() const { return optionalTarget && completion == StepCompletion::TapAnywhere; }

    static void Fields(auto& field, auto& self) {
        field("message", self.message);
        field("mood", self.mood);
        field("targetId", self.targetId);
        field("completion", self.completion);
        field("optionalTarget", self.optionalTarget);
        field("scrollIntoView", self.scrollIntoView);
        field("customKey", self.customKey);
    }
};

/// A data file, with moods and completions by name:
///
///     {"id": "intro", "steps": [{"message": "...", "mood": "Smile", "completion": "TapAnywhere"}]}
struct TutorialSequence {
    /// Progress is saved under it, so it must never change once released.
    QString id;
    QList<TutorialStep> steps;
    /// The file's, for the log.
    QString name;

    /// The path "Tutorial/Intro" is the file Intro.json of any module. None when it is missing or unreadable.
    static std::optional<TutorialSequence> Load(const QString& path);

    /// Throws JsonError.
    static TutorialSequence Parse(const QString& json);

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("steps", self.steps);
    }
};
