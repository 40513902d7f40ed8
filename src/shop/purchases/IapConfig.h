#pragma once

#include <QString>

/// How purchases reach the store, as each build sets it.
struct IapConfig {
    /// The store's public key of the app, for its billing. Every build supplies its own.
    QString myketPublicKey;
    bool enableEditorMockPurchases = true;
    int initializationTimeoutSeconds = 15;
    int purchaseTimeoutSeconds = 120;
};
