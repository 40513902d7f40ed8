/*
 * Runs one table of stores through the three spellings of a store's name: as written, lower case
 * and for verification. Bazaar is the row that keeps them apart, because its verification name is
 * "cafebazaar" while its lower-case name stays "bazaar".
 */
#include "foundation/purchases/IapStore.h"
#include "support/Testing.h"

namespace {

TEST(IapStoreNamesTest, EachReaderGetsTheSpellingThatItKnows) {
    const struct {
        IapStore store;
        QString name;
        QString lowerName;
        QString verificationName;
    } stores[] = {
        {IapStore::Auto, u"Auto"_s, u"auto"_s, u"auto"_s},
        {IapStore::Bazaar, u"Bazaar"_s, u"bazaar"_s, u"cafebazaar"_s},
        {IapStore::Myket, u"Myket"_s, u"myket"_s, u"myket"_s},
        {IapStore::Editor, u"Editor"_s, u"editor"_s, u"editor"_s},
        {IapStore::Unknown, u"Unknown"_s, u"unknown"_s, u"unknown"_s},
    };
    for (const auto& [store, name, lowerName, verificationName] : stores) {
        EXPECT_EQ(IapStoreNames::Spelled(store), name);
        EXPECT_EQ(IapStoreNames::Lower(store), lowerName);
        EXPECT_EQ(IapStoreNames::ForVerification(store), verificationName);
    }
}

} // namespace
