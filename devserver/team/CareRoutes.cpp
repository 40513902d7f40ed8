/*
 * Sells a coach two kinds of care for his squad: an energy drink that restores everyone, and
 * clinic treatment for one injured footballer. Offer shows prices and limits; BuyEnergyDrink and
 * Treat work from the same helpers and constants, so the price shown is the price charged while
 * nothing changes in between. Both purchases check first, then charge, and only then change the
 * season.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/team/FootballerDocuments.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

constexpr int DrinksPerDay = 5;
constexpr int ClinicPricePerMatch = 20;

// Counts the purchases whose date is that of `now`, so the daily allowance returns by itself when
// the date changes, without a reset.
int DrinksToday(const Season& season, const QDateTime& now) {
    return int(std::ranges::count(season.energyDrinks, now.date(), [](const QDateTime& time) { return time.date(); }));
}

// Takes the number of drinks already bought today: the first costs 30, the second 40, and the
// fifth, the last of a day, 30 + 10 * 4 = 70.
int DrinkPrice(int drinksToday) {
    return 30 + 10 * drinksToday;
}

int TiredCount(const Team& team) {
    return int(
        std::ranges::count_if(team.squad, [](const Footballer& one) { return one.energy < Footballer::FullEnergy; }));
}

QJsonValue Offer(const Call& call) {
    const Season& season = call.OwnSeason();
    QJsonArray treatments;
    for (const Footballer& footballer : season.Own().squad) {
        if (footballer.injuredFor > 0) {
            treatments.append(QJsonObject{
                {"player_instance_id", footballer.id},
                {"player_name", footballer.name},
                {"matches_remaining", footballer.injuredFor},
                {"price", footballer.injuredFor * ClinicPricePerMatch},
            });
        }
    }
    const int drinks = DrinksToday(season, call.now);
    const int tired = TiredCount(season.Own());
    return QJsonObject{
        {"energy_drink_price", DrinkPrice(drinks)},
        {"energy_drink_next_price", DrinkPrice(drinks + 1)},
        {"energy_drink_currency", CodeOf(Currency::Coin)},
        {"energy_drink_purchases_today", drinks},
        {"energy_drink_max_per_day", DrinksPerDay},
        {"energy_drink_available", drinks < DrinksPerDay && tired > 0},
        {"players_needing_energy", tired},
        {"clinic_price_per_match", ClinicPricePerMatch},
        {"clinic_currency", CodeOf(Currency::Coin)},
        {"injured_players", treatments.size()},
        {"clinic_treatments", treatments},
    };
}

QJsonValue BuyEnergyDrink(const Call& call) {
    Season& season = call.OwnSeason();
    const int drinks = DrinksToday(season, call.now);
    // Counted before the squad is restored, since the answer reports it and it would be 0
    // afterwards.
    const int tired = TiredCount(season.Own());
    if (drinks >= DrinksPerDay) {
        throw Refusal{409, u"energy_drink_limit_reached"_s};
    }
    if (tired == 0) {
        throw Refusal{409, u"no_energy_to_restore"_s};
    }
    // `drinks` stays the count before this purchase. With 2 bought earlier the price is 50, and
    // the answer gives 3 purchases and a next price of 60.
    call.CallersWallet().Charge({DrinkPrice(drinks)});
    season.energyDrinks.append(call.now);
    for (Footballer& footballer : season.Own().squad) {
        footballer.energy = Footballer::FullEnergy;
    }
    return QJsonObject{
        {"players_restored", tired},
        {"price_paid", DrinkPrice(drinks)},
        {"purchases_today", drinks + 1},
        {"next_price", DrinkPrice(drinks + 1)},
    };
}

QJsonValue Treat(const Call& call) {
    Team& team = call.OwnSeason().Own();
    const int place = team.PlaceOf(call.Argument("player"));
    if (place < 0) {
        throw Refusal{404, u"player_instance_not_found"_s};
    }
    // A reference into the squad, so setting it to 0 below heals the footballer; the price has to
    // be worked out before that. Out for 3 matches, he costs 3 * 20 = 60.
    int& injuredFor = team.squad[place].injuredFor;
    if (injuredFor == 0) {
        throw Refusal{409, u"player_not_injured"_s};
    }
    const int price = injuredFor * ClinicPricePerMatch;
    call.CallersWallet().Charge({price});
    injuredFor = 0;
    return QJsonObject{{"player", SquadDocument(team, place)}, {"price_paid", price}};
}

} // namespace

void AddCareRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/player-care"_s, Offer);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/player-care/energy-drink"_s, BuyEnergyDrink);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/player-care/treat/{player}"_s, Treat);
}

} // namespace devserver
