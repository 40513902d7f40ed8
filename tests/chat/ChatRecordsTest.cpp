/*
 * Pins the JSON form of the chat, report and sticker records by parsing a text into a record and
 * writing that out again. Full texts must come back unchanged, which fixes the names and the order
 * of the members; sparse texts must come back with the defaults filled in. Each case pairs its
 * text with one instance of the round-trip template, so a single loop serves all record types.
 */
#include "chat/api/ChatRecords.h"

#include "chat/api/ReportRecords.h"
#include "chat/api/StickerRecords.h"
#include "support/Testing.h"

namespace {

// The signature doesn't mention T, so the instances for all records share one pointer type and fit
// in one table. A member that the record doesn't know would be lost in the parse and show as a
// difference.
template <class T>
QString Again(const QString& json) {
    return Json::Serialize(Json::Parse<T>(json));
}

// The sequence number 9000000001 is beyond 32 bits, whose unsigned maximum is 4294967295, so a
// narrower member would give back another number. The text also serves as the inner message of the
// event case, and must stay compact and in the record's own order, since whole strings are
// compared.
const QString Message =
    uR"({"id":"m1","room_id":"r1","message_seq":9000000001,"version":2,"client_message_id":"c1",)"
    uR"("author_player_id":"p2","author_name":"مربی","author_avatar":{"id":"a","code":"AV","name":"n",)"
    uR"("config":{"url":"u","image_url":"i"}},"kind":"sticker","body":null,"sticker_id":"s1","asset_version":3,)"
    uR"("reply_to_id":"m0","created_at":"2026-03-01T12:00:00Z","edited_at":"","deleted":true,"moderated":true})"_s;

// Used alone and again inside a catalog item, so one change to the manifest's form shows in both
// cases.
const QString Manifest =
    uR"({"schema_version":1,"kind":"flipbook_v1","asset_version":3,"preview":{"key":"https://x/p.png","sha256":"ab"},)"
    uR"("atlases":[{"key":"https://x/a.png","sha256":"cd","width":256,"height":128}],)"
    uR"("frames":[{"atlas":0,"x":1,"y":2,"width":3,"height":4,"duration_ms":80}],"loop":true})"_s;

// Each record read and written again gives its text back: every member has its name, and none is lost.
TEST(ChatRecords, EveryMemberKeepsItsWireName) {
    // Members that can be null appear here both as null and with a value: `body` is null while
    // `sticker_id` is set, for one.
    const struct {
        QString (*again)(const QString&);
        QString json;
    } cases[] = {
        {&Again<SocialErrorDto>, uR"({"code":"muted","message":null})"_s},
        {&Again<ItemsDto<RoomDto>>,
         uR"({"items":[{"id":"r1","league_instance_id":"l1","name":"لیگ","status":"archived","last_event_seq":7,)"
         uR"("last_message_seq":6,"last_read_message_seq":5,"unread_count":1}],"has_more":true,"watermark":7,)"
         uR"("next_before_seq":3,"next_seq":8})"_s},
        {&Again<MessageDto>, Message},
        {&Again<ChatEventDto>,
         uR"({"protocol_version":1,"type":"chat.message.created","room_id":"r1","event_seq":12,"message":)"_s +
             Message + u"}"_s},
        {&Again<ChatCapabilitiesDto>, uR"({"can_write":true,"reason":"muted"})"_s},
        {&Again<ChatNotificationPreferencesDto>, uR"({"chat_enabled":false,"general_enabled":true})"_s},
        {&Again<ChatUnreadDto>, uR"({"unread_count":4})"_s},
        {&Again<ReadCursorDto>, uR"({"message_seq":9000000001})"_s},
        {&Again<TicketDto>, uR"({"ticket":"t","expires_at":"2026-03-01T12:00:00Z","websocket_path":"/ws"})"_s},
        {&Again<ReasonsDto>, uR"({"items":[{"code":"spam","title":"هرزنامه","scope":"message"}]})"_s},
        {&Again<StickerManifestDto>, Manifest},
        {&Again<StickerCatalogDto>,
         uR"({"version":9000000001,"items":[{"id":"s1","code":"gold","name":"طلا","is_default":true,"is_for_sale":true,)"
         uR"("can_send":true,"price":9000000001,"currency_code":"COIN","original_price":200,"discount_percent":50,)"
         uR"("price_version":2,"asset_version":3,"manifest":)"_s +
             Manifest + u"}]}"_s},
        {&Again<OwnershipDto>, uR"({"sticker_ids":["s1","s2"]})"_s},
        {&Again<PurchaseResultDto>,
         uR"({"sticker_id":"s1","already_owned":true,"currency_code":"COIN","balance":"1500.50"})"_s},
    };
    for (const auto& [again, json] : cases) {
        EXPECT_EQ(again(json), json);
    }
}

// What an answer leaves out is null where the record can tell, an empty list, 0, false, or a default of its own.
TEST(ChatRecords, AMissingMemberKeepsItsDefault) {
    // Records differ in what a missing list becomes: the reasons' `items` and the manifest's
    // `atlases` and `frames` are written as null, but the catalog's `items` and the `sticker_ids`
    // as []. The first case goes one level down: the empty object in the list becomes an event
    // with defaults of its own.
    const struct {
        QString (*again)(const QString&);
        const char* answer;
        const char* json;
    } cases[] = {
        {&Again<ItemsDto<ChatEventDto>>, R"({"items":[{}]})",
         R"({"items":[{"protocol_version":0,"type":"","room_id":"","event_seq":0,"message":null}],"has_more":false,)"
         R"("watermark":0,"next_before_seq":0,"next_seq":0})"},
        {&Again<MessageDto>, "{}",
         R"({"id":"","room_id":"","message_seq":0,"version":0,"client_message_id":"","author_player_id":"",)"
         R"("author_name":"","author_avatar":null,"kind":"","body":null,"sticker_id":null,"asset_version":null,)"
         R"("reply_to_id":null,"created_at":"","edited_at":"","deleted":false,"moderated":false})"},
        {&Again<ReasonsDto>, "{}", R"({"items":null})"},
        {&Again<StickerManifestDto>, "{}",
         R"({"schema_version":0,"kind":"","asset_version":0,"preview":null,"atlases":null,"frames":null,"loop":false})"},
        {&Again<StickerCatalogDto>, "{}", R"({"version":0,"items":[]})"},
        {&Again<OwnershipDto>, "{}", R"({"sticker_ids":[]})"},
    };
    for (const auto& [again, answer, json] : cases) {
        EXPECT_EQ(again(QString::fromUtf8(answer)), QString::fromUtf8(json));
    }
    // Built without any parsing, so these values come from the record itself. Both flags start as
    // true, unlike the other flags here, which start as false.
    EXPECT_EQ(Json::Serialize(ChatNotificationPreferencesDto()), uR"({"chat_enabled":true,"general_enabled":true})"_s);
}

} // namespace
