/*
 * Pairs the JSON keys of one reward, its currency code and amount, with members.
 */
#pragma once

#include "platform/json/Json.h"

struct WalletRewardDto {
    QString currencyCode;
    Decimal amount;

    static void Fields(auto& field, auto& self) {
        field("currency_code", self.currencyCode);
        field("amount", self.amount);
    }
};
