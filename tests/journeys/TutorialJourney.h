#pragma once

#include "foundation/http/HttpManager.h"
#include "foundation/store/Keys.h"
#include "journeys/Journey.h"
#include "ui/tutorial/TutorialIds.h"
#include "ui/tutorial/TutorialSequence.h"

/// A journey of a new player, who has seen none of the tutorials and takes them at a new player's pace.
class TutorialJourney : public Journey {
protected:
    TutorialJourney() { DataManager::Set<TutorialProgress>({}); }

    static int ProgressOf(const TutorialSequence& sequence) {
        return DataManager::Get<TutorialProgress>().value(sequence.id);
    }

    /// What a new player takes over a step: reading at 150 words a minute, and two seconds to find the place to tap.
    static TimeSpan ReadingTimeOf(const TutorialStep& step) {
        return 2s + step.message.split(u' ', Qt::SkipEmptyParts).size() * 400ms;
    }

    /// Taps nothing but what the tutorial offers, once it points at the step's control, at a new player's pace. A step
    /// whose control may be missing goes on without it.
    void FollowThePointer(const TutorialSequence& sequence, bool takesPictures = false) {
        for (int index = 0; index < sequence.steps.size(); ++index) {
            const TutorialStep& step = sequence.steps.at(index);
            AwaitText(u"TutorialOverlay"_s, step.message);
            if (!step.targetId.isEmpty() && !step.IsOptional()) {
                Await(u"TutorialOverlay/pointer"_s);
            }
            if (takesPictures) {
                Screenshot(u"%1-%2"_s.arg(sequence.id).arg(index));
            }
            // Time passes only once the step's requests are answered, which would otherwise time out.
            Await(u"the answers"_s, [] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; });
            Pass(ReadingTimeOf(step));
            Tap(Catcher);
        }
        EXPECT_EQ(ProgressOf(sequence), TutorialProgress::Completed);
    }

    /// Skips to the end of the match in the viewer and leaves it.
    void WatchToTheEnd() {
        Tap(u"LiveMatchPopup/skip"_s);
        Tap(u"LiveMatchPopup/continue"_s);
    }

    void ExpectFixturesAgainst(const QString& club) {
        Tap(u"leagueCalendar"_s);
        AwaitText(u"MatchListPopup/myMatches"_s, club);
        Tap(u"MatchListPopup/close"_s);
    }

    static inline const QString Catcher = u"TutorialOverlay/catcher"_s;
    const TutorialSequence onboarding = TutorialSequence::Load(TutorialIds::OnboardingSequencePath).value();
    const TutorialSequence teamHub = TutorialSequence::Load(TutorialIds::TeamHubSequencePath).value();
    const TutorialSequence transferMarket = TutorialSequence::Load(TutorialIds::TransferMarketSequencePath).value();
};
