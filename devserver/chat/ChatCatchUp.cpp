/*
 * Opens a room for each season that has none, lets the other coaches talk while it is live, then
 * archives rooms whose season has ended or been replaced. OpenRoom puts the season's own coach
 * first among the members, and IsPlaying relies on that place to find the season again.
 */
#include "devserver/CatchUp.h"
#include "devserver/chat/ChatRooms.h"
#include "devserver/chat/OtherCoaches.h"
#include "devserver/leagues/League.h"
#include "devserver/world/World.h"

#include <QUuid>

namespace devserver {
namespace {

/// Room ids follow the league instance, so that they are the same on every run.
const QUuid RoomIds{u"7514acfe-ec3f-4c90-a3a6-cc3de0f8aa1b"_s};

ChatRoom& OpenRoom(World& world, const QString& coachId, const Season& season, const QDateTime& now) {
    ChatRoom room{
        .id = QUuid::createUuidV5(RoomIds, season.id).toString(QUuid::WithoutBraces),
        .leagueInstanceId = season.id,
        .name = LeagueOf(season).name,
        .openedAt = now,
        .members = {{coachId, FindById(world.coaches, coachId)->name}},
    };
    // Teams without a coach add no member, and the coach himself is already in.
    for (const Team& team : season.teams) {
        if (!team.coachId.isEmpty() && team.coachId != coachId) {
            room.members.append({team.coachId, team.coachName});
        }
    }
    return world.chatRooms[room.id] = std::move(room);
}

ChatRoom* RoomOfLeague(World& world, const QString& leagueInstanceId) {
    const auto room = std::ranges::find(world.chatRooms, leagueInstanceId, &ChatRoom::leagueInstanceId);
    return room == world.chatRooms.end() ? nullptr : &*room;
}

// A coach who has gone on to another season has a different season id here, so his earlier room no
// longer counts as played.
bool IsPlaying(const World& world, const ChatRoom& room, const QDateTime& now) {
    const auto season = world.seasons.find(room.members.first().id);
    return season != world.seasons.end() && season->second.id == room.leagueInstanceId && !season->second.IsOver(now);
}

} // namespace

// A room opens with the season and is archived when it ends; meanwhile the other coaches talk in it.
bool CatchUpChat(World& world, const QDateTime& now) {
    bool hasChanged = false;
    for (const auto& [coachId, season] : world.seasons) {
        ChatRoom* room = RoomOfLeague(world, season.id);
        if (!room) {
            room = &OpenRoom(world, coachId, season, now);
            hasChanged = true;
        }
        if (!room->isArchived) {
            // The call stands left of the ||, or an earlier change would short-circuit it and
            // nobody would talk in this room.
            hasChanged = LetOtherCoachesTalk(world, *room, season, now) || hasChanged;
        }
    }
    // A replaced season is no longer in world.seasons, so its room can only be reached by going
    // through the rooms.
    for (ChatRoom& room : world.chatRooms) {
        if (!room.isArchived && !IsPlaying(world, room, now)) {
            room.isArchived = true;
            Record(room, u"chat.room.archived"_s);
            hasChanged = true;
        }
    }
    return hasChanged;
}

} // namespace devserver
