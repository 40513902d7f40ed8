/*
 * Adds up the listed treatments and finds the price of a single one.
 */
#include "team/care/PlayerCareRecords.h"

qint64 PlayerCareOfferDto::ClinicTotalPrice() const {
    qint64 total = 0;
    for (const ClinicTreatmentDto& treatment : clinicTreatments) {
        total += treatment.price;
    }
    return total;
}

qint64 PlayerCareOfferDto::GetClinicPrice(const QString& playerInstanceId, int matchesRemaining) const {
    const auto treatment = std::ranges::find(clinicTreatments, playerInstanceId, &ClinicTreatmentDto::playerInstanceId);
    // A listed price holds even if it is 0. Otherwise 3 matches at 50 cost 150, and a negative
    // count costs 0.
    return treatment == clinicTreatments.end() ? clinicPricePerMatch * std::max(0, matchesRemaining) : treatment->price;
}
