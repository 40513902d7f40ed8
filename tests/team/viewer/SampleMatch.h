/*
 * Supplies a match report as JSON text and as a parsed object for the viewer tests. The events
 * carry the running score, which ends at 1 to 2, while the result block says 9 to 9, so a reader
 * of the wrong source shows up at once. A null entry and events at minutes 0 and 91 sit among the
 * regular ones. Playback expectations depend on these minutes, sides and scores, so a change here
 * must be carried over to them.
 */
#pragma once

#include "team/viewer/MatchWatchDto.h"

/// A short report: the home side "H" leads at the break and loses 1 to 2.
inline const QString SampleReport = uR"({"match_id":"M","status":"finished","result":{"home_goals":9,"away_goals":9},
  "home_team":{"team_instance_id":"H","name":"شاهین البرز","coach":{"display_name":"مربی آرش"}},
  "away_team":{"team_instance_id":"A","name":"موج کارون","coach":{"display_name":"مربی نیما"}},
  "events":[
    {"minute":0,"event_type":"goal","attacker":"away","away_goals":5},
    null,
    {"minute":2,"event_type":"neutral","attacker":"home"},
    {"minute":3,"event_type":"foul","attacker":"home"},
    {"minute":3,"event_type":"yellow_card","attacker":"away","log_text":"Yellow card for بهنام صدر"},
    {"minute":5,"event_type":"corner","attacker":"home"},
    {"minute":7,"event_type":"chance","attacker":"away"},
    {"minute":10,"event_type":"goal","attacker":"home","home_goals":1,"log_text":"GOAL! کاوه فر scores for the home team"},
    {"minute":45,"event_type":"red_card","attacker":"home","home_goals":1,"log_text":"SECOND YELLOW! سام نوری is sent off"},
    {"minute":50,"event_type":"injury","attacker":"away","home_goals":1,"player_instance_id":"P1"},
    {"minute":60,"event_type":"goal","attacker":"away","home_goals":1,"away_goals":1},
    {"minute":60,"event_type":"goal","attacker":"away","home_goals":1,"away_goals":2,"log_text":"GOAL! Leo 10 scores for the away team"},
    {"minute":70,"event_type":"miss","attacker":"nobody","home_goals":1,"away_goals":2},
    {"minute":91,"event_type":"injury","attacker":"home","home_goals":7,"player_instance_id":"P2"}]})"_s;

// Parses the text afresh on each call, so a test may change its match without affecting another.
inline MatchWatchDto SampleMatch() {
    return Json::Parse<MatchWatchDto>(SampleReport);
}
