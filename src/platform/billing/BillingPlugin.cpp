/*
 * Acts as the store within the app: each request passes Admit, which applies the answer set for
 * it, and results come back as signals. A purchase becomes _order, is paid through the sheet or at
 * once, and goes by Register to Tell, which posts it to the server and adds it to _held once the
 * server confirms it. A payment without a reply stays in _untold, and Initialize tells it again.
 * Both lists are saved after each change, so they outlast a restart. Initialize has to succeed
 * before other requests get through.
 */
#include "platform/billing/BillingPlugin.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/overlay/SystemOverlay.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Clock.h"

#include <QDateTime>
#include <QMetaMethod>
#include <QQuickItem>
#include <QUuid>

#include <sodium.h>

#include <stdexcept>
#include <string_view>

namespace {

const QString FileName = u"store-billing.json"_s;
const QString NotSetUp = u"Billing is not set up."_s;
const QString Canceled = u"Purchase canceled by user."_s;

const QList<BillingProductDetail> Catalogue{
    {u"kickvale.coins.500"_s, u"۵۰۰ سکه"_s, u"سکه برای بازی"_s, u"۴۹۰٬۰۰۰ ریال"_s, u"inapp"_s},
    {u"kickvale.coins.1200"_s, u"۱۲۰۰ سکه"_s, u"سکه برای بازی"_s, u"۹۹۰٬۰۰۰ ریال"_s, u"inapp"_s},
    {u"kickvale.coins.3000"_s, u"۳۰۰۰ سکه"_s, u"سکه برای بازی"_s, u"۱٬۹۹۰٬۰۰۰ ریال"_s, u"inapp"_s},
    {u"kickvale.cash.small"_s, u"بسته ارز کوچک"_s, u"ارز برای بازی"_s, u"۷۹۰٬۰۰۰ ریال"_s, u"inapp"_s},
    {u"kickvale.cash.large"_s, u"بسته ارز بزرگ"_s, u"ارز برای بازی"_s, u"۲٬۴۹۰٬۰۰۰ ریال"_s, u"inapp"_s},
    {u"kickvale.starter"_s, u"بسته شروع"_s, u"سکه و ارز برای شروع بازی"_s, u"۲۹۰٬۰۰۰ ریال"_s, u"inapp"_s},
    {u"kickvale.offer.weekend"_s, u"پیشنهاد آخر هفته"_s, u"بسته ویژه آخر هفته"_s, u"۱٬۴۹۰٬۰۰۰ ریال"_s, u"inapp"_s},
    {u"kickvale.offer.night"_s, u"پیشنهاد شبانه"_s, u"بسته ویژه شب"_s, u"۵۹۰٬۰۰۰ ریال"_s, u"inapp"_s},
    {u"kickvale.contextual.coins"_s, u"بسته سکه ویژه"_s, u"سکه برای همین حالا"_s, u"۳۹۰٬۰۰۰ ریال"_s, u"inapp"_s},
    {u"kickvale.contextual.cash"_s, u"بسته ارز ویژه"_s, u"ارز برای همین حالا"_s, u"۶۹۰٬۰۰۰ ریال"_s, u"inapp"_s},
};

// Gives a pointer into the constant catalogue, which stays valid after the call, or null for an
// unknown id.
const BillingProductDetail* FindProduct(const QString& productId) {
    const auto product = std::ranges::find(Catalogue, productId, &BillingProductDetail::productId);
    return product == Catalogue.end() ? nullptr : &*product;
}

/// The part of a purchase that the store signs.
struct SignedPurchase {
    QString orderId;
    QString packageName;
    QString productId;
    qint64 purchaseTime = 0;
    int purchaseState = 0;
    QString purchaseToken;
    QString developerPayload;

    static void Fields(auto& field, auto& self) {
        field("orderId", self.orderId);
        field("packageName", self.packageName);
        field("productId", self.productId);
        field("purchaseTime", self.purchaseTime);
        field("purchaseState", self.purchaseState);
        field("purchaseToken", self.purchaseToken);
        field("developerPayload", self.developerPayload);
    }
};

/// What the store's server is told of a payment.
struct PaymentDto {
    QString productId;
    QString purchaseToken;
    QString orderId;
    QString packageName;
    qint64 purchaseTime = 0;
    QString developerPayload;

    static void Fields(auto& field, auto& self) {
        field("product_id", self.productId);
        field("purchase_token", self.purchaseToken);
        field("order_id", self.orderId);
        field("package_name", self.packageName);
        field("purchase_time", self.purchaseTime);
        field("developer_payload", self.developerPayload);
    }
};

/// What the store's server answers once it has taken a payment.
struct PaymentTakenDto {
    QString productId;
    QString orderId;

    static void Fields(auto& field, auto& self) {
        field("product_id", self.productId);
        field("order_id", self.orderId);
    }
};

/// Only the store's server's word that it has this payment, as a portal or a proxy may answer in its place.
bool IsTaken(const HttpReply& reply, const BillingPurchase& purchase) {
    // Integer division keeps 200 to 299: 204 gives 2, while 302 gives 3 and is refused.
    if (reply.status / 100 != 2 || !reply.IsSuccess()) {
        return false;
    }
    try {
        // An empty optional, a body that does not parse and the ids of another purchase all count
        // as not taken.
        const auto taken = Json::Parse<std::optional<PaymentTakenDto>>(QString::fromUtf8(reply.body));
        return taken && taken->productId == purchase.productId && taken->orderId == purchase.orderId;
    } catch (const std::exception&) {
        return false;
    }
}

// What the file keeps: confirmed purchases that were not consumed yet, and payments whose reply
// has not come.
struct HeldPurchases {
    QList<BillingPurchase> purchases;
    QList<BillingPurchase> untold;

    static void Fields(auto& field, auto& self) {
        field("purchases", self.purchases);
        field("untold", self.untold);
    }
};

/// The store's signing key. Any verifier may know its public half.
struct SigningKey {
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};

    SigningKey() {
        // Only a negative result is a failure; libsodium gives 1 when it was started before.
        if (sodium_init() < 0) {
            throw std::runtime_error("libsodium can't start");
        }
        static constexpr std::string_view Phrase = "the store stand-in signs its purchases with this";
        std::array<unsigned char, crypto_sign_SEEDBYTES> seed{};
        // The seed is a hash of a constant phrase, so every run derives the same key pair and
        // purchases saved by an earlier run still verify.
        crypto_generichash(seed.data(), seed.size(), reinterpret_cast<const unsigned char*>(Phrase.data()),
                           Phrase.size(), nullptr, 0);
        crypto_sign_seed_keypair(publicKey.data(), secretKey.data(), seed.data());
    }

    static const SigningKey& Instance() {
        // Built at the first use. If the constructor throws, the next call tries again.
        static const SigningKey key;
        return key;
    }
};

// Signs the UTF-8 bytes of the text, so IsSigned has to convert it in the same way. The 64 bytes
// of a signature become 88 characters of Base64.
QString Sign(const QString& data) {
    const QByteArray bytes = data.toUtf8();
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(),
                         SigningKey::Instance().secretKey.data());
    return QString::fromLatin1(signature.toBase64());
}

// Gives 32 hexadecimal digits, without braces or dashes.
QString RandomHex() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

BillingPlugin::BillingPlugin(QString serverUrl, QString packageName)
    : _serverUrl(std::move(serverUrl)), _packageName(std::move(packageName)) {
    Load();
}

BillingPlugin::~BillingPlugin() {
    delete _sheet;
}

void BillingPlugin::Initialize(const QString& publicKey) {
    if (!Admit(BillingRequest::Initialize, &BillingPlugin::billingNotSupported)) {
        return;
    }
    // A key of nothing but blanks counts as missing.
    if (publicKey.trimmed().isEmpty()) {
        emit billingNotSupported(u"The app's public key is missing."_s);
        return;
    }
    // Set before the signal, so that a listener may send its first query from within its slot.
    _isInitialized = true;
    emit billingSupported();
    for (const BillingPurchase& purchase : std::as_const(_untold)) {
        // Tasks are eager, so each one is counted in _retelling at once, and a query made after
        // Initialize waits for those still under way.
        Start(Retell(purchase));
    }
}

void BillingPlugin::QueryProductDetails(const QStringList& productIds) {
    if (!Admit(BillingRequest::ProductDetails, &BillingPlugin::productDetailsFailed)) {
        return;
    }
    QList<BillingProductDetail> details;
    for (const QString& productId : productIds) {
        // Unknown ids are left out. A query of unknown ids alone brings an empty list, not a
        // failure.
        if (const BillingProductDetail* product = FindProduct(productId)) {
            details.append(*product);
        }
    }
    emit productDetailsReceived(details);
}

void BillingPlugin::QueryPurchases() {
    if (!Admit(BillingRequest::Purchases, &BillingPlugin::purchasesQueryFailed)) {
        return;
    }
    // A payment that is being told again is the player's already: the answer waits for it.
    if (_retelling > 0) {
        // A flag, not a count: however many queries come during the wait, one answer serves them.
        _isQueryWaiting = true;
    } else {
        AnswerPurchases();
    }
}

void BillingPlugin::Purchase(const QString& productId, const QString& developerPayload) {
    if (!Admit(BillingRequest::Purchase, &BillingPlugin::purchaseFailed)) {
        return;
    }
    const BillingProductDetail* product = FindProduct(productId);
    if (!product) {
        emit purchaseFailed(u"Item unavailable: "_s + productId);
    } else if (_order) {
        // A product in _held has to be consumed before it can be bought again.
        emit purchaseFailed(u"Another purchase is in progress."_s);
    } else if (std::ranges::find(_held, productId, &BillingPurchase::productId) != _held.end()) {
        emit purchaseFailed(u"Item already owned."_s);
    } else {
        // Set before the choice below, as Pay and Cancel do nothing without an order.
        _order = NewPurchase(productId, developerPayload);
        switch (_answers.at(Index(BillingRequest::Purchase)).first) {
        case BillingAnswer::Cancel:
            Cancel();
            break;
        case BillingAnswer::PayAtOnce:
        case BillingAnswer::PayWithoutNotice:
            Pay();
            break;
        default:
            // The remaining answers, such as Twice, leave the choice to the player and take effect
            // when the result is told.
            OpenSheet(*product);
        }
    }
}

void BillingPlugin::Consume(const QString& productId) {
    if (!Admit(BillingRequest::Consume, &BillingPlugin::consumeFailed)) {
        return;
    }
    const auto held = std::ranges::find(_held, productId, &BillingPurchase::productId);
    if (held == _held.end()) {
        emit consumeFailed(u"Item not owned: "_s + productId);
        return;
    }
    // Copied because the erase destroys the entry that the signal still has to carry.
    const BillingPurchase consumed = *held;
    _held.erase(held);
    Save();
    emit consumeSucceeded(consumed);
}

bool BillingPlugin::IsSigned(const QString& originalJson, const QString& signature) {
    const QByteArray bytes = originalJson.toUtf8();
    const QByteArray signatureBytes = QByteArray::fromBase64(signature.toLatin1());
    // The size is checked first, as the verification reads a signature of fixed length whatever it
    // is given. It returns 0 for a match.
    return signatureBytes.size() == crypto_sign_BYTES &&
           crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signatureBytes.constData()),
                                       reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(),
                                       SigningKey::Instance().publicKey.data()) == 0;
}

// The failure text is used only with Fail. Notify reads the answer anew when a result is ready, so
// a change during a payment still affects how often its success is told.
void BillingPlugin::SetAnswer(BillingRequest request, BillingAnswer answer, const QString& failure) {
    _answers.at(Index(request)) = {answer, failure};
}

// Changes the field alone: originalJson and its signature keep the state from the time of the
// purchase.
void BillingPlugin::SetPurchaseState(const QString& productId, int state) {
    for (BillingPurchase& purchase : _held) {
        if (purchase.productId == productId) {
            purchase.purchaseState = state;
        }
    }
    Save();
}

// Serves both the sheet's button and the answers that pay at once. A second tap finds _isPaying
// set and returns, so an order is sent once.
void BillingPlugin::Pay() {
    if (!_order || _isPaying) {
        return;
    }
    _isPaying = true;
    if (_sheet) {
        _sheet->setProperty("busy", true);
    }
    // Register takes a copy, as CloseSheet resets _order while the task is still running.
    Start(Register(*_order));
}

void BillingPlugin::Cancel() {
    // Once the payment is on its way it can't be cancelled; its reply decides.
    if (_order && !_isPaying) {
        // The order is gone before the signal, so a listener may start another purchase from its
        // slot.
        CloseSheet();
        emit purchaseFailed(Canceled);
    }
}

// Adds up the connections to a request's success and failure signals: one slot on each gives 2.
int BillingPlugin::Listeners(BillingRequest request) const {
    const auto count = [this](auto success, Failure failure) {
        const auto receiversOf = [this](const QMetaMethod& signal) {
            // QObject::receivers expects the text that the SIGNAL macro makes, a 2 before the
            // signature, as in "2billingSupported()".
            return receivers(QByteArray('2' + signal.methodSignature()).constData());
        };
        return receiversOf(QMetaMethod::fromSignal(success)) + receiversOf(QMetaMethod::fromSignal(failure));
    };
    switch (request) {
    case BillingRequest::Initialize:
        return count(&BillingPlugin::billingSupported, &BillingPlugin::billingNotSupported);
    case BillingRequest::ProductDetails:
        return count(&BillingPlugin::productDetailsReceived, &BillingPlugin::productDetailsFailed);
    case BillingRequest::Purchases:
        return count(&BillingPlugin::purchasesReceived, &BillingPlugin::purchasesQueryFailed);
    case BillingRequest::Purchase:
        return count(&BillingPlugin::purchaseSucceeded, &BillingPlugin::purchaseFailed);
    case BillingRequest::Consume:
        return count(&BillingPlugin::consumeSucceeded, &BillingPlugin::consumeFailed);
    }
    return 0;
}

bool BillingPlugin::Admit(BillingRequest request, Failure fail) {
    // Counts the request before anything can turn it away, so hung and failed ones are included.
    ++_requests.at(Index(request));
    const auto& [answer, failure] = _answers.at(Index(request));
    // A hung request gets no signal at all, neither success nor failure.
    if (answer == BillingAnswer::Hang) {
        return false;
    }
    // A set failure goes before the check of the setup, so its own text is told even when
    // Initialize has not run. Initialize itself is exempt from that check.
    if (answer == BillingAnswer::Fail || (!_isInitialized && request != BillingRequest::Initialize)) {
        emit(this->*fail)(answer == BillingAnswer::Fail ? failure : NotSetUp);
        return false;
    }
    return true;
}

void BillingPlugin::OpenSheet(const BillingProductDetail& product) {
    _sheet = SystemOverlay::Show(QUrl(u"qrc:/Platform/StoreSheet.qml"_s),
                                 {{u"title"_s, product.title}, {u"price"_s, product.price}});
    if (!_sheet) {
        // Without this, the next purchase would be refused as another in progress.
        _order.reset();
        emit purchaseFailed(u"The store can't show its payment sheet."_s);
        return;
    }
    // Connected by name, as the sheet's signals are declared in QML and C++ has no member pointers
    // for them. Renaming one, or either slot, breaks this at run time and not at compile time.
    connect(_sheet, SIGNAL(payClicked()), this, SLOT(Pay()));
    connect(_sheet, SIGNAL(cancelClicked()), this, SLOT(Cancel()));
}

void BillingPlugin::CloseSheet() {
    // Ends the order along with the sheet, so it is also called for payments that never had a
    // sheet. Both fields are cleared together, or the next Purchase or Pay would be turned away.
    _order.reset();
    _isPaying = false;
    // Its own button may be what closes it.
    if (_sheet) {
        _sheet->setVisible(false);
        std::exchange(_sheet, nullptr)->deleteLater();
    }
}

BillingPurchase BillingPlugin::NewPurchase(const QString& productId, const QString& developerPayload) const {
    BillingPurchase purchase{.productId = productId,
                             .purchaseToken = RandomHex(),
                             .orderId = u"ORD-"_s + RandomHex().left(16).toUpper(),
                             .packageName = _packageName,
                             .purchaseTime = Clock::UtcNow().ToUtc().toMSecsSinceEpoch(),
                             .developerPayload = developerPayload};
    // Made from the fields filled in above, so the signed text and the purchase agree. The
    // signature covers this exact text, and changing a character of it afterwards makes IsSigned
    // fail.
    purchase.originalJson = Json::Serialize(SignedPurchase{.orderId = purchase.orderId,
                                                           .packageName = purchase.packageName,
                                                           .productId = purchase.productId,
                                                           .purchaseTime = purchase.purchaseTime,
                                                           .purchaseState = purchase.purchaseState,
                                                           .purchaseToken = purchase.purchaseToken,
                                                           .developerPayload = purchase.developerPayload});
    purchase.signature = Sign(purchase.originalJson);
    return purchase;
}

Task<> BillingPlugin::Register(BillingPurchase purchase) {
    // Saved before the request goes out: if the app quits before the reply, the payment is still
    // on file and the next Initialize tells it again.
    _untold.append(purchase);
    Save();
    const HttpReply reply = co_await Tell(purchase);
    // Comes before either signal, so that a listener can buy again at once.
    CloseSheet();
    if (IsTaken(reply, purchase)) {
        // Tell has added the purchase to _held by now, so even when the answer suppresses this
        // signal, QueryPurchases still finds it.
        Notify(BillingRequest::Purchase, [this, told = Told(purchase)] { emit purchaseSucceeded(told); });
    } else {
        // The network's own error text could mention a cancellation, which an app takes for the player's.
        emit purchaseFailed(u"Payment failed (status %1)."_s.arg(reply.status));
    }
}

Task<> BillingPlugin::Retell(BillingPurchase purchase) {
    ++_retelling;
    try {
        co_await Tell(purchase);
    } catch (...) {
        --_retelling; // The app is quitting: nobody waits for the query's answer.
        throw;
    }
    // With two payments retold and a query waiting, the first to finish brings the count from 2 to
    // 1 and leaves the flag alone; the second brings it to 0, clears the flag and answers.
    if (--_retelling == 0 && std::exchange(_isQueryWaiting, false)) {
        AnswerPurchases();
    }
}

Task<HttpReply> BillingPlugin::Tell(BillingPurchase purchase) {
    const PaymentDto payment{.productId = purchase.productId,
                             .purchaseToken = purchase.purchaseToken,
                             .orderId = purchase.orderId,
                             .packageName = purchase.packageName,
                             .purchaseTime = purchase.purchaseTime,
                             .developerPayload = purchase.developerPayload};
    const HttpReply reply =
        co_await HttpClient::Instance()->Send({.method = u"POST"_s,
                                               .url = _serverUrl + u"/vendor/store/purchases"_s,
                                               .headers = {{u"Content-Type"_s, u"application/json"_s}},
                                               .body = Json::Serialize(payment).toUtf8(),
                                               .deadline = 30s});
    // Any reply settles the payment, a failed one too. A cancelled wait throws above, so the
    // payment stays in _untold. The token tells apart two purchases of the same product.
    _untold.removeIf([&](const BillingPurchase& untold) { return untold.purchaseToken == purchase.purchaseToken; });
    // Looked up after the wait, as the lists may change meanwhile; a payment confirmed twice is
    // held once.
    const bool isHeld =
        std::ranges::find(_held, purchase.purchaseToken, &BillingPurchase::purchaseToken) != _held.end();
    if (!IsTaken(reply, purchase)) {
        Log::Warning(u"[Store] The payment of %1 failed: %2"_s.arg(purchase.productId, reply.error));
    } else if (!isHeld) {
        _held.append(purchase);
    }
    Save();
    co_return reply;
}

void BillingPlugin::AnswerPurchases() {
    // The list is built once, so with Twice both signals carry the same purchases.
    Notify(BillingRequest::Purchases, [this, told = Told(_held)] { emit purchasesReceived(told); });
}

void BillingPlugin::Notify(BillingRequest request, const std::function<void()>& notify) const {
    // Reads the answer of the given request alone: Twice set for Purchases doubles the list's
    // signal and leaves that of a purchase single.
    const BillingAnswer answer = _answers.at(Index(request)).first;
    const int times = answer == BillingAnswer::PayWithoutNotice ? 0 : answer == BillingAnswer::Twice ? 2 : 1;
    for (int time = 0; time < times; ++time) {
        notify();
    }
}

// Works on a copy, so what _noticeChange alters reaches the listeners but neither _held nor the
// file.
BillingPurchase BillingPlugin::Told(BillingPurchase purchase) const {
    if (_noticeChange) {
        _noticeChange(purchase);
    }
    return purchase;
}

QList<BillingPurchase> BillingPlugin::Told(QList<BillingPurchase> purchases) const {
    for (BillingPurchase& purchase : purchases) {
        purchase = Told(std::move(purchase));
    }
    return purchases;
}

void BillingPlugin::Load() {
    const QByteArray saved = DataFolder::ReadFile(FileName);
    if (saved.isEmpty()) {
        return;
    }
    try {
        // Parsed whole before either list is touched, so an unreadable file leaves both empty and
        // the store still starts.
        HeldPurchases kept = Json::Parse<HeldPurchases>(QString::fromUtf8(saved));
        _held = std::move(kept.purchases);
        _untold = std::move(kept.untold);
    } catch (const std::exception& error) {
        Log::Warning(u"[Store] Can't read the held purchases: "_s + QString::fromUtf8(error.what()));
    }
}

// Writes both lists each time, as they share one file.
void BillingPlugin::Save() const {
    DataFolder::WriteFile(FileName, Json::Serialize(HeldPurchases{_held, _untold}).toUtf8());
}
