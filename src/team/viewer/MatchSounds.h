#pragma once

struct MatchEventDto;

namespace MatchSounds {

void PlayMatchMusic();
void PlayMenuMusic();
void PlayWhistle();

/// The referee's whistle for what stops the play, and the crowd for a goal.
void PlayEvent(const MatchEventDto& event);

} // namespace MatchSounds
