/*
 * Serves crests, badges and portraits, drawing each picture anew on request from what the address
 * names. FileName and Number take the address apart and throw a 404 for a wrong suffix or number,
 * so a malformed address looks like a missing picture.
 */
#include "devserver/Literals.h"
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/pictures/Emblems.h"
#include "devserver/pictures/Portraits.h"

namespace devserver {
namespace {

// FootballerPng tells only Stripes from the rest, so Halves here means sleeves in the second
// colour.
const Kit KeeperKit{QColor(0x2fa35a), QColor(0x1d7a41), Pattern::Halves};

QString FileName(const Call& call) {
    const QString file = call.Argument("file");
    if (!file.endsWith(u".png")) {
        throw Refusal{404, u"not_found"_s};
    }
    return file.chopped(4);
}

unsigned Number(const QString& text) {
    bool isNumber = false;
    // Fails on empty text, a minus sign and a number too large for unsigned.
    const unsigned number = text.toUInt(&isNumber);
    if (!isNumber) {
        throw Refusal{404, u"not_found"_s};
    }
    return number;
}

} // namespace

void AddPictureRoutes(Router& router) {
    const auto add = [&](const QString& folder, QByteArray (*draw)(const Call&)) {
        // The function pointer is captured by value, because the handler runs after this function
        // has returned.
        router.AddRaw(u"GET /images/%1/{file}"_s.arg(folder),
                      [draw](const Call& call) { return Response{.body = draw(call), .contentType = "image/png"}; });
    };
    add(u"crests"_s, [](const Call& call) { return CrestPng(Number(FileName(call))); });
    add(u"badges"_s, [](const Call& call) { return BadgePng(Number(FileName(call))); });
    add(u"avatars"_s, [](const Call& call) { return CoachPng(FileName(call)); });
    add(u"keepers"_s, [](const Call& call) { return FootballerPng(FileName(call), KeeperKit); });
    add(u"players/{kit}"_s,
        [](const Call& call) { return FootballerPng(FileName(call), KitOf(Number(call.Argument("kit")))); });
}

} // namespace devserver
