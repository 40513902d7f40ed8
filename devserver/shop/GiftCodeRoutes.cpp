/*
 * Lets a coach redeem a gift code for coins and cash, once per code. AddGiftCodeRoutes binds
 * Redeem to its path; Redeem looks the code up in a fixed list, throws a Refusal for the first
 * rule it breaks, and only then records the code and fills the wallet, so a refusal adds neither.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/world/World.h"

#include <QRegularExpression>

namespace devserver {
namespace {

struct GiftCode {
    // In upper case, since Redeem turns the request's text to upper case before comparing.
    QString code;
    QString name;
    // The welcome code's 3'000'000'000 cash is over the signed 32-bit limit of 2'147'483'647.
    Wallet reward;
    /// Invalid for a code that doesn't expire.
    QDateTime expiresAt;
    /// Redeemed by as many as it was made for.
    bool isExhausted = false;
};

const QList<GiftCode>& GiftCodes() {
    static const QList<GiftCode> codes{
        {u"KICKVALE-WELCOME"_s, u"هدیهٔ خوش‌آمد"_s, {.coins = 300, .cash = 3'000'000'000}},
        {u"OPENING-DAY"_s, u"هدیهٔ روز افتتاح"_s, {.coins = 100}, {}, true},
        {u"NOWRUZ-1403"_s, u"هدیهٔ نوروز"_s, {.coins = 500}, QDateTime({2024, 4, 2}, {0, 0}, Qt::UTC)},
    };
    return codes;
}

QJsonValue Redeem(const Call& call) {
    const QString code = call.Text("code").trimmed().toUpper();
    static const QRegularExpression spelling(u"^[A-Z0-9_-]+$"_s);
    if (!spelling.match(code).hasMatch()) {
        throw Refusal{400, u"invalid_gift_code"_s};
    }
    const QList<GiftCode>& codes = GiftCodes();
    const auto gift = std::ranges::find(codes, code, &GiftCode::code);
    if (gift == codes.end()) {
        throw Refusal{404, u"gift_code_not_found"_s};
    }
    QStringList& redeemed = call.world.shoppers[call.Caller().id].giftCodes;
    // Checked before exhaustion and expiry, so a coach who already redeemed a code that has since
    // expired is told 409, not 410.
    if (redeemed.contains(code)) {
        throw Refusal{409, u"gift_code_already_redeemed"_s};
    }
    if (gift->isExhausted) {
        throw Refusal{409, u"gift_code_exhausted"_s};
    }
    // The end itself is too late: the code that expires on 2 April 2024 at 00:00 UTC is refused
    // from that instant.
    if (gift->expiresAt.isValid() && call.now >= gift->expiresAt) {
        throw Refusal{410, u"gift_code_expired"_s};
    }
    redeemed.append(code);
    Wallet& wallet = call.CallersWallet();
    wallet.Add(gift->reward);
    return QJsonObject{
        {"code", code},
        {"reward_package", QJsonObject{{"id", u"gift-"_s + code.toLower()},
                                       {"code", code},
                                       {"name", gift->name},
                                       {"items", RewardsDocument(gift->reward)}}},
        {"wallet", WalletDocument(wallet)},
    };
}

} // namespace

void AddGiftCodeRoutes(Router& router) {
    router.Add(u"POST /api/v1/football-domain/gift-codes/redeem"_s, Redeem);
}

} // namespace devserver
