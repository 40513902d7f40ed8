/*
 * Holds the records of the player care answers: the current offer and the results of its two
 * purchases. Each Fields pairs the JSON names with the members, and as `self` is a template
 * parameter, one list can serve both constant and changeable records. Members start at zero, false
 * or empty.
 */
#pragma once

#include "team/formation/TeamFormationRoster.h"

struct ClinicTreatmentDto {
    QString playerInstanceId;
    QString playerName;
    int matchesRemaining = 0;
    qint64 price = 0;

    // The names are those of the JSON, so renaming a member is harmless while changing a string
    // breaks the match.
    static void Fields(auto& field, auto& self) {
        field("player_instance_id", self.playerInstanceId);
        field("player_name", self.playerName);
        field("matches_remaining", self.matchesRemaining);
        field("price", self.price);
    }
};

/// What the energy drink and the clinic cost now.
struct PlayerCareOfferDto {
    qint64 energyDrinkPrice = 0;
    qint64 energyDrinkNextPrice = 0;
    QString energyDrinkCurrency;
    int energyDrinkPurchasesToday = 0;
    // Zero or less means that there is no daily cap.
    int energyDrinkMaxPerDay = 0;
    bool energyDrinkAvailable = false;
    int playersNeedingEnergy = 0;
    // Used by GetClinicPrice for a player whom clinicTreatments doesn't list.
    qint64 clinicPricePerMatch = 0;
    QString clinicCurrency;
    int injuredPlayers = 0;
    QList<ClinicTreatmentDto> clinicTreatments;

    bool HasDailyCap() const { return energyDrinkMaxPerDay > 0; }
    // Ask HasDailyCap first, as this gives 0 without a cap too. With a cap of 3 and 5 purchases it
    // gives 0, not -2. The subtraction is done in 64 bits, so it can't overflow.
    qint64 EnergyDrinksLeft() const {
        return std::max<qint64>(0, qint64{energyDrinkMaxPerDay} - energyDrinkPurchasesToday);
    }
    // Goes by the count in the answer, not by the length of clinicTreatments.
    bool HasInjuredPlayers() const { return injuredPlayers > 0; }
    qint64 ClinicTotalPrice() const;

    /// The listed price of that player's treatment, else the price of the matches that he would miss.
    qint64 GetClinicPrice(const QString& playerInstanceId, int matchesRemaining) const;

    static void Fields(auto& field, auto& self) {
        field("energy_drink_price", self.energyDrinkPrice);
        field("energy_drink_next_price", self.energyDrinkNextPrice);
        field("energy_drink_currency", self.energyDrinkCurrency);
        field("energy_drink_purchases_today", self.energyDrinkPurchasesToday);
        field("energy_drink_max_per_day", self.energyDrinkMaxPerDay);
        field("energy_drink_available", self.energyDrinkAvailable);
        field("players_needing_energy", self.playersNeedingEnergy);
        field("clinic_price_per_match", self.clinicPricePerMatch);
        field("clinic_currency", self.clinicCurrency);
        field("injured_players", self.injuredPlayers);
        field("clinic_treatments", self.clinicTreatments);
    }
};

struct BuyEnergyDrinkResultDto {
    int playersRestored = 0;
    qint64 pricePaid = 0;
    int purchasesToday = 0;
    qint64 nextPrice = 0;

    static void Fields(auto& field, auto& self) {
        field("players_restored", self.playersRestored);
        field("price_paid", self.pricePaid);
        field("purchases_today", self.purchasesToday);
        field("next_price", self.nextPrice);
    }
};

struct TreatInjuryResultDto {
    // Empty when the result carries no player, so check it before use.
    std::optional<PitchPlayerView> player;
    qint64 pricePaid = 0;

    static void Fields(auto& field, auto& self) {
        field("player", self.player);
        field("price_paid", self.pricePaid);
    }
};
