/*
 * Describes the wallet's JSON by pairing keys with members for a field visitor that the caller
 * supplies.
 */
#pragma once

#include "platform/json/Json.h"

struct WalletEntryDto {
    QString currencyCode;
    QString currencyName;
    Decimal balance;

    // The type of self is deduced, so the same pairs can serve a const object and a mutable one.
    static void Fields(auto& field, auto& self) {
        field("currency_code", self.currencyCode);
        field("currency_name", self.currencyName);
        field("balance", self.balance);
    }
};

struct WalletDto {
    /// None when the answer left the list out.
    std::optional<QList<WalletEntryDto>> entries;

    static void Fields(auto& field, auto& self) { field("entries", self.entries); }
};
