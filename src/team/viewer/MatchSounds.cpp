/*
 * Chooses the sound for a moment of the match and passes its id to the AudioManager. Without an
 * AudioManager the calls do nothing.
 */
#include "team/viewer/MatchSounds.h"

#include "team/viewer/MatchWatchDto.h"
#include "ui/audio/AudioManager.h"

namespace {

// These ids must exist in the AudioLibrary; an unknown one logs a warning and stays silent.
const QString MatchMusicId = u"match"_s;
const QString MenuMusicId = u"main_menu"_s;
const QString WhistleSfxId = u"whistle"_s;
const QString ShortWhistleSfxId = u"shortwhistle"_s;
const QString GoalSfxId = u"goal"_s;

// Event types left out, such as a chance, a miss or a substitution, make no sound.
const QStringList Stoppages{MatchEventType::Foul,       MatchEventType::Corner,  MatchEventType::Goal,
                            MatchEventType::YellowCard, MatchEventType::RedCard, MatchEventType::Injury};

void PlayMusic(const QString& id) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayMusic(id);
    }
}

void PlaySfx(const QString& id) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySfx(id);
    }
}

} // namespace

void MatchSounds::PlayMatchMusic() {
    PlayMusic(MatchMusicId);
}

void MatchSounds::PlayMenuMusic() {
    PlayMusic(MenuMusicId);
}

void MatchSounds::PlayWhistle() {
    PlaySfx(WhistleSfxId);
}

void MatchSounds::PlayEvent(const MatchEventDto& event) {
    if (Stoppages.contains(event.eventType)) {
        PlaySfx(ShortWhistleSfxId);
    }
    // Not an else: a goal is a stoppage too, so it gets the short whistle and the crowd together.
    if (event.eventType == MatchEventType::Goal) {
        PlaySfx(GoalSfxId);
    }
}
