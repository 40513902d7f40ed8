/*
 * Checks how typed keys travel through the preferences to the JSON file and back. Values are set
 * by key type and compared with the file's text, then unreadable text is planted under the same
 * names to see what a read returns. The log is part of the contract, since some bad values fall
 * back silently and others with a warning.
 */
#include "foundation/store/Keys.h"
#include "support/PlatformTest.h"

namespace {

using DataManager::Get;
using DataManager::Set;
using testing::ElementsAre;
using testing::IsEmpty;
using KeyStoreTest = PlatformTest;

namespace elsewhere {
// Shares its name with the Level key from outside this namespace. Written through this type and
// read back through the other, the value shows that the namespace is not part of the stored name.
struct Level : IntData {};
} // namespace elsewhere

TEST_F(KeyStoreTest, EachKindIsFlushedUnderItsClassName) {
    Set<elsewhere::Level>(4);
    Set<SfxMuted>(true);
    Set<SfxVolume>(0.35f);
    Set<ProfileName>(u"علی"_s);
    // This magnitude is 2^53 + 1, which a double cannot hold, so a detour through floating point
    // would change the last digit.
    Set<XP>(-9'007'199'254'740'993);
    Set<CoinAmount>(*Decimal::Parse(u"1500.50"_s));
    Set<TutorialProgress>({{u"intro"_s, -1}});

    EXPECT_EQ(DataFolder::ReadFile(u"preferences.json"_s),
              R"({"CoinAmount":"1500.50","Level":"4","ProfileName":"علی","SfxMuted":"1","SfxVolume":"0.35",)"
              R"("TutorialProgress":"{\"intro\":-1}","XP":"-9007199254740993"})");
    EXPECT_EQ(Get<Level>(), 4);
    EXPECT_EQ(Get<XP>(), -9'007'199'254'740'993);
    EXPECT_EQ(Get<CoinAmount>().ToString(), u"1500.50"_s);
    // The stored -1 is the value that marks a tutorial as completed.
    EXPECT_EQ(Get<TutorialProgress>().value(u"intro"_s), TutorialProgress::Completed);
}

TEST_F(KeyStoreTest, AbsentAndUnreadableValuesReadAsTheDefault) {
    EXPECT_EQ(Get<MusicVolume>(), 1);
    EXPECT_EQ(Get<XP>(), 0);
    // A stored 2 is not taken as true, although it isn't zero.
    preferences.SetInt(u"RateAppRated"_s, 2);
    preferences.SetString(u"CoinAmount"_s, u"abc"_s);
    preferences.SetString(u"TutorialProgress"_s, u"null"_s);
    EXPECT_FALSE(Get<RateAppRated>());
    EXPECT_EQ(Get<CoinAmount>(), Decimal(0));
    EXPECT_THAT(Get<TutorialProgress>(), IsEmpty());
    // None of the three bad values above is logged, unlike the unreadable XP below.
    EXPECT_THAT(log.warnings, IsEmpty());

    preferences.SetString(u"XP"_s, u"abc"_s);
    EXPECT_EQ(Get<XP>(), 0);
    EXPECT_THAT(log.warnings, ElementsAre(u"[LongData] Can't parse string abc in field XP"_s));
}

TEST_F(KeyStoreTest, TheFirstCorruptJsonIsRetained) {
    // The first text is broken JSON. The second is valid JSON but an array where an object is
    // expected, and it is rejected in the same way.
    for (const QString& text : {u"{"_s, u"[1]"_s}) {
        preferences.SetString(u"TutorialProgress"_s, text);
        EXPECT_THAT(Get<TutorialProgress>(), IsEmpty());
        // Reading falls back to the default without overwriting the saved text.
        EXPECT_EQ(preferences.GetString(u"TutorialProgress"_s), text);
    }
    // The second bad text does not replace the first one in the backup.
    EXPECT_EQ(preferences.GetString(u"TutorialProgress.corrupt"_s), u"{"_s);
    EXPECT_THAT(
        log.warnings,
        ElementsAre(u"[JsonData] Invalid saved data for TutorialProgress; using defaults. Original retained in "
                    u"TutorialProgress.corrupt."_s,
                    u"[JsonData] Invalid saved data for TutorialProgress; using defaults. An earlier one is kept "
                    u"in TutorialProgress.corrupt; this one is dropped."_s));
}

} // namespace
