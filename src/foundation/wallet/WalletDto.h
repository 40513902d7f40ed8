#pragma once

#include "platform/json/Json.h"

struct WalletEntryDto {
    QString currencyCode;
    QString currencyName;
    Decimal balance;

    static void Fields(auto& field, auto& self) {
        field("currency_code", self.currencyCode);
        field("currency_name", self.currencyName);
        field("balance", self.balance);
    }
};

struct WalletDto {
    QList<WalletEntryDto> entries;

    static void Fields(auto& field, auto& self) { field("entries", self.entries); }
};
