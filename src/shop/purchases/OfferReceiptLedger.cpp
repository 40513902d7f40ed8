/*
 * Keeps, in one saved record, the keys of credited receipts and the last offer of each package.
 * Remember writes the offers that ForPackage reads, while ClaimVerified checks and marks a receipt
 * in one call.
 */
#include "shop/purchases/OfferReceiptLedger.h"

#include "shop/purchases/PurchaseKeys.h"

#include <QCryptographicHash>

namespace {

/// SHA-256, in upper-case hex, of the store's name as spelled, a colon, and the token, or the order id when the
/// token is empty.
std::optional<QString> ReceiptKey(const IapPurchaseReceipt& receipt) {
    const QString& id = receipt.purchaseToken.isEmpty() ? receipt.orderId : receipt.purchaseToken;
    if (id.isEmpty()) {
        return std::nullopt;
    }
    // The store's name keeps equal tokens of two stores apart. A change to this text or to the
    // hex's case would make saved keys miss, and credited receipts could be claimed again.
    const QString text = IapStoreNames::Spelled(receipt.store) + u':' + id;
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().toUpper());
}

} // namespace

void OfferReceiptLedger::Remember(const std::optional<OfferPurchaseMetadata>& metadata) {
    if (!metadata || metadata->packageCode.value_or(QString()).isEmpty()) {
        return;
    }
    auto ledger = DataManager::Load<OfferReceiptLedgerData>();
    ledger.Value.packageContexts.insert(*metadata->packageCode, *metadata);
    DataManager::Save(ledger);
}

std::optional<OfferPurchaseMetadata> OfferReceiptLedger::ForPackage(const QString& packageCode) {
    if (packageCode.isEmpty()) {
        return std::nullopt;
    }
    // A copy of the map, which has to outlive the iterator into it.
    const auto contexts = DataManager::Get<OfferReceiptLedgerData>().packageContexts;
    const auto found = contexts.constFind(packageCode);
    return found == contexts.cend() ? std::nullopt : std::optional(*found);
}

bool OfferReceiptLedger::ClaimVerified(const IapPurchaseReceipt& receipt) {
    const std::optional<QString> key = ReceiptKey(receipt);
    if (!key) {
        return false;
    }
    auto ledger = DataManager::Load<OfferReceiptLedgerData>();
    if (ledger.Value.verifiedReceipts.contains(*key)) {
        return false;
    }
    // Saved before the caller hears true, so the effects that follow start with the claim already
    // recorded.
    ledger.Value.verifiedReceipts.append(*key);
    DataManager::Save(ledger);
    return true;
}
