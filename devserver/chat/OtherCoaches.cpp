/*
 * Plays the part of the other coaches in a chat room. ExpectAnswer only notes in the room when a
 * reply is due and to which message; LetOtherCoachesTalk later acts on that note, and also
 * welcomes the coach to an empty room and remarks on the last match of a new round. Both seed
 * their dice with the world's seed, and both do nothing when the world keeps the coaches quiet or
 * the room has fewer than two members.
 */
#include "devserver/chat/OtherCoaches.h"

#include "devserver/chat/ChatRooms.h"
#include "devserver/chat/StickerArt.h"
#include "devserver/world/Dice.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

const QStringList Welcomes{
    u"سلام! به لیگ خوش اومدی، فصل خوبی داشته باشی."_s,
    u"خوش اومدی مربی! اینجا بعد هر هفته از بازی‌ها حرف می‌زنیم."_s,
};
// Every line about a match needs its %1, which OnTheMatch replaces with the score.
const QStringList Wins{
    u"تبریک! %1 بردی، حقت بود."_s,
    u"نتیجه %1 به نفع تو؟ این فصل باید حواسمون بهت باشه."_s,
};
const QStringList Draws{
    u"%1 مساوی؛ هفته بعد معلوم می‌شه کی قوی‌تره."_s,
    u"یه امتیاز هم امتیازه، %1 بد نبود."_s,
};
const QStringList Losses{
    u"%1 باختی؟ غصه نخور، هنوز بازی‌های زیادی مونده."_s,
    u"این هفته %1 شد؛ ترکیبت رو یه بار دیگه ببین."_s,
};
const QStringList Answers{
    u"موافقم!"_s,
    u"راست می‌گی، ببینیم هفته بعد چی می‌شه."_s,
    u"حتما، تو جدول می‌بینمت."_s,
};

/// Now and then an answer is a sticker.
constexpr double StickerAnswers = 0.3;

/// Anyone but the coach.
const ChatMember& Speaker(const ChatRoom& room, Dice& dice) {
    // Index 0 is left out, so the room must have at least two members; LetOtherCoachesTalk checks
    // that first.
    return room.members[dice.Between(1, int(room.members.size()) - 1)];
}

QString OnTheMatch(const Season& season, const Fixture& fixture, Dice& dice) {
    // The score is told from the coach's side: an away match that the home team lost 1-2 gives
    // scored 2 and conceded 1, hence a line of Wins with "2-1".
    const bool isHome = fixture.home == season.own;
    const int scored = fixture.report->GoalsOf(isHome);
    const int conceded = fixture.report->GoalsOf(!isHome);
    const QStringList& lines = scored > conceded ? Wins : scored < conceded ? Losses : Draws;
    return dice.Pick(lines).arg(u"%1-%2"_s.arg(scored).arg(conceded));
}

} // namespace

void ExpectAnswer(World& world, ChatRoom& room, const ChatMessage& message, const QDateTime& now) {
    if (world.quietOtherCoaches || room.answerDue.isValid() || room.members.size() < 2) {
        return;
    }
    Dice dice(message.id, world.seed);
    // While this is set, later messages neither move the time nor replace the question.
    room.answerDue = now.addSecs(dice.Between(3, 6));
    room.answerTo = message.id;
}

bool LetOtherCoachesTalk(World& world, ChatRoom& room, const Season& season, const QDateTime& now) {
    if (world.quietOtherCoaches || room.members.size() < 2) {
        return false;
    }
    Dice dice(room.id + QString::number(room.messages.size()), world.seed);
    bool hasTalked = false;
    if (room.messages.isEmpty()) {
        Write(room, Speaker(room, dice), dice.Pick(Welcomes), now);
        hasTalked = true;
    }
    // Raising talkedRound keeps this to one remark a round, however often the function is called.
    if (const Fixture* last = season.LastFixture(now); last && last->round > room.talkedRound) {
        room.talkedRound = last->round;
        Write(room, Speaker(room, dice), OnTheMatch(season, *last, dice), now);
        hasTalked = true;
    }
    if (room.answerDue.isValid() && room.answerDue <= now) {
        // Clearing the due time and the question lets ExpectAnswer schedule the next answer.
        room.answerDue = {};
        const ChatMessage* question = room.MessageOf(std::exchange(room.answerTo, {}));
        if (question && !question->isDeleted && dice.Chance(StickerAnswers)) {
            WriteSticker(room, Speaker(room, dice), dice.Pick(Stickers()), now, question->id);
        } else if (question && !question->isDeleted) {
            Write(room, Speaker(room, dice), dice.Pick(Answers), now, question->id);
        }
        hasTalked = true;
    }
    return hasTalked;
}

} // namespace devserver
