/*
 * Judges what is left after a series of sessions that were killed midway, by comparing three
 * records: the server's saved world, the files on the device and the journal the sessions wrote.
 * The checker finds the device's coach first, then goes through the stores, payments, messages,
 * name and counts of paid actions, and gathers each mismatch as a sentence. An empty list means
 * that the records agree. The stores come before the messages, because reading them also collects
 * the unsent messages.
 */
#include "kills/Check.h"

#include "account/push/FirebasePushStorage.h"
#include "chat/api/ChatRecords.h"
#include "devserver/account/PlayerPages.h"
#include "devserver/offers/ContextualOffers.h"
#include "devserver/shop/Catalogue.h"
#include "devserver/world/StateFile.h"
#include "devserver/world/World.h"
#include "foundation/store/Keys.h"
#include "kills/Journal.h"
#include "platform/json/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/InstallationKey.h"
#include "platform/storage/Preferences.h"
#include "shop/purchases/PurchaseKeys.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>

namespace {

/// The coins that a credited payment gave.
qint64 CoinsOf(const devserver::Credit& credit) {
    // Looks the code up among the limited offers, then the shop's packs, then the offer packs, and
    // takes the first hit. A code found in none of them counts as 0 coins.
    const devserver::LimitedOffer* offer = devserver::FindOffer(credit.packageCode);
    const devserver::Pack* pack =
        offer ? &offer->pack : devserver::FindPack(devserver::ShopPacks(), credit.packageCode);
    pack = pack ? pack : devserver::FindOfferPack(credit.packageCode);
    return pack ? pack->grants.coins : 0;
}

// Serves one run: faults and unsent messages pile up in its fields, so a second call of Faults
// would report the first call's again.
class Checker {
public:
    Checker(const QString& stateFile, const QString& dataDir, const QString& journalPath)
        : _world(devserver::StateFile(stateFile).Load({})), _journal(Journal::Read(journalPath)), _data(dataDir) {
        // Trimmed so that white space around the id in the file, such as a line end, doesn't spoil
        // the comparison.
        const QString deviceId = QString::fromLatin1(DataFolder::ReadFile(u"device-id"_s).trimmed());
        for (const devserver::Coach& coach : _world.coaches) {
            _coach = coach.deviceId == deviceId ? &coach : _coach;
        }
    }

    QStringList Faults(qint64 seededCoins) {
        // The checks below read the coach through this pointer, so without one the run ends here
        // with a single fault.
        if (!_coach) {
            return {u"The server knows no coach of this device."_s};
        }
        CheckStores();
        CheckPayments(seededCoins);
        CheckMessages();
        CheckName();
        CheckNothingDoubled();
        return _faults;
    }

private:
    void Fault(const QString& fault) { _faults.append(fault); }

    /// Every file that the game keeps reads whole: a kill never leaves one half written.
    void CheckStores() {
        for (QDirIterator entry(_data.path(), QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
            const QString path = entry.next();
            QFile file(path);
            // A file cut short is no valid JSON and parses to a null document, which is what marks
            // it.
            if (path.endsWith(u".json"_s) && file.open(QIODevice::ReadOnly) &&
                QJsonDocument::fromJson(file.readAll()).isNull()) {
                Fault(u"%1 doesn't read."_s.arg(_data.relativeFilePath(path)));
            }
        }
        try {
            // Loaded only to see whether it throws; what it holds is not compared with anything.
            FirebasePushFileStorage(DataFolder::FilePath(FirebasePushFileStorage::FileName)).Load();
        } catch (const std::exception& error) {
            Fault(u"The push registration doesn't read: %1"_s.arg(QString::fromLocal8Bit(error.what())));
        }
        // The key store's own file reads; what is sealed in it must also open with the installation's key.
        if (DataManager::Get<RefreshToken>().isEmpty()) {
            Fault(u"The key store holds no sign-in that opens."_s);
        }
        if (!DataManager::Get<PendingIapPurchasesData>().items.isEmpty()) {
            Fault(u"Purchases wait on the device after the last run."_s);
        }
        for (QDirIterator entry(DataFolder::FilePath(u"social-pending"_s), QDir::Files); entry.hasNext();) {
            const QString path = entry.next();
            QFile file(path);
            try {
                // Temporary files are passed over, so a message found only in one doesn't count as
                // kept on the device.
                if (!path.endsWith(u".tmp"_s) && file.open(QIODevice::ReadOnly)) {
                    // A file that holds a JSON null reads as no messages, not as a fault.
                    for (const MessageDto& message :
                         Json::Parse<std::optional<QList<MessageDto>>>(QString::fromUtf8(file.readAll()))
                             .value_or(QList<MessageDto>())) {
                        _unsent.append(message.body.value_or(QString()));
                    }
                }
            } catch (const JsonError&) {
                Fault(u"The unsent messages of %1 don't read."_s.arg(entry.fileName()));
            }
        }
    }

    /// Each payment that the store took is credited once, to this coach, and the coins are exactly what the credits
    /// gave less what the shop and the renames took.
    void CheckPayments(qint64 seededCoins) {
        // Builds the expected balance from the seed: 100 coins, a credited pack of 500 and one
        // paid rename leave 600 less the rename's price.
        qint64 coins = seededCoins;
        for (const auto& [token, payment] : _world.storePurchases.asKeyValueRange()) {
            // Credits are kept under the store's payment token, so one payment finds at most one
            // credit here. A credit to another coach is as much a fault as none.
            const auto credit = _world.credits.constFind(token);
            if (credit == _world.credits.cend() || credit->coachId != _coach->id) {
                Fault(u"The payment %1 for %2 was never credited."_s.arg(payment.orderId, payment.productId));
            }
        }
        for (const devserver::Credit& credit : _world.credits) {
            coins += credit.coachId == _coach->id ? CoinsOf(credit) : 0;
        }
        const devserver::Shopper& shopper = _world.shoppers[_coach->id];
        for (const auto& [code, count] : shopper.packsPaidInGame.asKeyValueRange()) {
            // The amount is taken off as coins, so the packs paid in the game must be priced in
            // coins and be among the shop's packs.
            coins -= count * devserver::FindPack(devserver::ShopPacks(), code)->cost.amount;
        }
        // The first rename is free: three renames cost two prices, and none or one costs nothing.
        coins -= std::max(0, _world.nameChanges[_coach->id] - 1) * devserver::NameChangePrice;
        // Compared for equality, so a lost credit and a doubled one both show.
        if (_world.wallets[_coach->id].coins != coins) {
            Fault(u"The coach has %1 coins, not %2."_s.arg(_world.wallets[_coach->id].coins).arg(coins));
        }
    }

    /// No message is on the server twice, and every one that a session wrote is there or still on the device.
    void CheckMessages() {
        QSet<QString> ids;
        QStringList held;
        for (const devserver::ChatRoom& room : _world.chatRooms) {
            for (const devserver::ChatMessage& message : room.messages) {
                if (message.authorId != _coach->id) {
                    continue;
                }
                // Catches one message stored twice under its client id; the same text under two
                // ids is caught by the count further down.
                if (ids.contains(message.clientMessageId)) {
                    Fault(u"The message \"%1\" is on the server twice."_s.arg(message.body));
                }
                ids.insert(message.clientMessageId);
                held.append(message.body);
            }
        }
        const QStringList written = Journal::Details(_journal, u"chat"_s);
        for (const QString& body : held) {
            if (!written.contains(body)) {
                Fault(u"The server has the message \"%1\", which no session wrote."_s.arg(body));
            }
        }
        // A kill between the note and the tap on send may lose a message that was never queued; once queued, it
        // stays on the device until the server has it, and the server takes it once.
        for (const QString& body : written) {
            // Counts by text, so the sessions must never write the same message twice, or it would
            // pass for a doubled one.
            if (held.count(body) > 1 || _unsent.count(body) > 1) {
                Fault(u"The message \"%1\" is on the server %2 times and on the device %3 times."_s.arg(body)
                          .arg(held.count(body))
                          .arg(_unsent.count(body)));
            }
        }
        for (const QString& body : Journal::Details(_journal, u"queued"_s)) {
            // Being in both places once is allowed: the server may have taken a message before the
            // game could drop it from the device.
            if (held.count(body) + _unsent.count(body) == 0) {
                Fault(u"The message \"%1\" was queued, and is neither on the server nor on the device."_s.arg(body));
            }
        }
    }

    void CheckName() {
        const QStringList given = Journal::Details(_journal, u"rename"_s);
        // A coach who was never renamed keeps a name that the journal needn't know, so only a
        // renamed one is checked.
        if (_world.nameChanges[_coach->id] > 0 && !given.contains(_coach->name)) {
            Fault(u"The coach is called \"%1\", which no session gave."_s.arg(_coach->name));
        }
    }

    /// The server took no paid action more often than the sessions began it: none was sent twice.
    void CheckNothingDoubled() {
        // Fewer done than begun is fine, since a kill can stop an action before the server gets
        // it: three begun and two done pass, three begun and four done don't. This needs the
        // journal's note to be written before the action.
        const auto atMost = [this](const QString& what, qsizetype done, const QString& kind) {
            if (const qsizetype begun = Journal::Details(_journal, kind).size(); done > begun) {
                Fault(u"The server has %1 %2, and the sessions began %3."_s.arg(done).arg(what).arg(begun));
            }
        };
        atMost(u"payments in the store"_s, _world.storePurchases.size(), u"store"_s);
        atMost(u"packs paid in coins"_s, _world.shoppers[_coach->id].packsPaidInGame.value(u"cash_for_coins"_s),
               u"coins"_s);
        atMost(u"renames"_s, _world.nameChanges[_coach->id], u"rename"_s);
    }

    devserver::World _world;
    QList<Journal::Entry> _journal;
    QDir _data;
    // Points into the list of coaches in _world, so that list must not change while the checker is
    // in use.
    const devserver::Coach* _coach = nullptr;
    // Filled by CheckStores and read by CheckMessages.
    QStringList _unsent;
    QStringList _faults;
};

} // namespace

// The data folder is walked by the given path, but single stores are read through DataFolder and
// DataManager, so these must already be set to the same folder.
QStringList CheckKills(const QString& stateFile, const QString& dataDir, const QString& journalPath,
                       qint64 seededCoins) {
    return Checker(stateFile, dataDir, journalPath).Faults(seededCoins);
}
