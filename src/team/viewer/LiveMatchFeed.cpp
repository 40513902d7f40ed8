/*
 * Keeps the commentary rows and the current line in step with the playback. Add puts in a single
 * event, while Rebuild replaces all the rows to suit the engine's minute.
 */
#include "team/viewer/LiveMatchFeed.h"

#include "team/viewer/MatchPlaybackEngine.h"

void LiveMatchFeed::Add(const MatchEventDto& event, const MatchScoreboard& board) {
    emit aboutToAdd();
    _rows.Insert(0, LiveMatchFeedItem::Of(event, board.home.name, board.away.name));
    // The insert can bring the count to 61; index 60 is then the oldest row, and removing it
    // restores the limit.
    if (_rows.Count() > MaxFeedRows) {
        _rows.Remove(MaxFeedRows);
    }
    ShowCurrent(_rows.Rows().first());
}

void LiveMatchFeed::Rebuild(const MatchPlaybackEngine& engine, const MatchScoreboard& board) {
    const QList<MatchEventDto> events = engine.EventsUntil(engine.Minute());
    QList<LiveMatchFeedItem> rows;
    // Walking back from the latest event makes the limit drop the oldest: of 75 events, the first
    // 15 are left out.
    for (auto event = events.rbegin(); event != events.rend() && rows.size() < MaxFeedRows; ++event) {
        rows.append(LiveMatchFeedItem::Of(*event, board.home.name, board.away.name));
    }
    _rows.Set(rows);
    if (rows.isEmpty()) {
        ShowKickOff(engine.Minute());
    } else {
        ShowCurrent(rows.first());
    }
}

void LiveMatchFeed::ShowKickOff(int minute) {
    ShowCurrent({.minute = MatchScoreboard::FormatMinute(minute),
                 .text = minute == 0 ? u"در انتظار سوت شروع…"_s : u"شروع بازی از مرکز زمین"_s});
}

void LiveMatchFeed::ShowCurrent(const LiveMatchFeedItem& item) {
    _currentText = item.text;
    _currentMinute = item.minute;
    emit changed();
}
