#pragma once

#include "journeys/Journey.h"

#include <QQuickItem>
#include <QQuickWindow>

inline constexpr int PointerRoom = 52;

/// The server's names, and the longest that a screen must still fit: 30 and more letters, and one in Latin.
inline const QList<std::pair<QByteArray, QByteArray>> LongNames{
    {"لیگ دسته سه", "لیگ برتر باشگاه‌های جوان استان‌های شمالی کشور"},
    {"شاهین البرز", "باشگاه فرهنگی ورزشی شاهین‌های البرز کرج"},
    {"موج کارون", "Karun Wave Football Club of Ahvaz"},
    {"کاروان کویر", "کاروان‌سالاران کویر مرکزی یزد و اردکان"},
    {"مربی ", "مربی عبدالرحمان سیدحسینی‌نژاد "},
    {"کیانی", "سیدحسینی‌نژاد تبریزی‌زاده کرمانشاهی"},
    {"نوری", "نورمحمدی اصفهانی‌پور شهرکردی"},
    {"راد", "رادمنش خراسانی‌فر نیشابوری"},
    {"بسته ارز بزرگ", "بسته بزرگ ارز برای خریدهای بزرگ بازار نقل و انتقالات"},
    {"پیشنهاد آخر هفته", "پیشنهاد ویژه آخر هفته برای مربیان پرتلاش لیگ"},
};

inline QByteArray WithLongNames(const QByteArray& body) {
    QByteArray result = body;
    for (const auto& [name, longName] : LongNames) {
        result.replace(name, longName);
    }
    return result;
}

/// Takes a picture of each screen that a player can reach, with names and amounts as long as they come.
class LongNamesJourney : public Journey {
protected:
    LongNamesJourney() {
        LengthenNames();
        Wallet() = {.coins = 2'345'678'901, .cash = 9'876'543'210'987};
        Coach().name = u"عبدالرحمان سیدحسینی‌نژاد تبریزی‌زاده"_s;
        server.State().progressions[Coach().id] = {.xp = 987'654'321, .cups = 123'456};
    }

    /// Overrides go by age, so one that is meant to come first takes the names' place for a while.
    void LengthenNames() {
        server.Override({}, {}, devserver::Tamper{&WithLongNames}, devserver::Repeat::UntilCleared);
    }

    devserver::Team& Club() { return Season().Own(); }

    /// A season whose players are as strong, and as troubled, as they get.
    void SeedClubToTheLimits() {
        SeedClub();
        Wallet() = {.coins = 2'345'678'901, .cash = 9'876'543'210'987};
        Club().squad[1].name = u"Maximilian Alexander Fitzgerald"_s;
        for (devserver::Team& team : Season().teams) {
            for (devserver::Footballer& footballer : team.squad) {
                footballer.name += u" سیدحسینی‌نژاد"_s;
                footballer.power = 100;
            }
        }
        Club().squad[3].injuredFor = 120;
        Club().squad[3].isInjuryMajor = true;
        Club().squad[15].suspendedFor = 99;
        Club().squad[4].accumulatedYellows = 2;
        Club().squad[5].energy = 5;
    }

    /// At 680 points tall and at 860.
    void Picture(const QString& name) {
        AwaitPictures();
        ScreenshotTallToo(u"long-"_s + name);
    }

    QRectF PlaceOf(const QString& path) const {
        const QQuickItem* item = Find(path);
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    }

    /// Where the screen leaves room for both, the assistant stands clear of the control that he talks about.
    void ExpectTheHoleInSight(int step) const {
        const QRectF hole = PlaceOf(u"TutorialOverlay/hole"_s);
        const QRectF assistant = PlaceOf(u"TutorialOverlay/assistant"_s);
        if (hole.isValid() && hole.height() + assistant.height() + PointerRoom < Window().height()) {
            EXPECT_FALSE(hole.intersects(assistant)) << "step " << step;
        }
    }

    /// The menu header's amounts are cut short by no ellipsis.
    void ExpectTheHeaderWhole() const {
        for (const QString& amount : {u"cups"_s, u"coins"_s, u"cash"_s}) {
            const QQuickItem* label = Find(u"header/"_s + amount + u"/amount"_s);
            ASSERT_TRUE(label) << amount.toStdString();
            EXPECT_FALSE(label->property("truncated").toBool()) << amount.toStdString();
        }
    }

    void OpenHub() {
        Tap(u"navTeam"_s);
        Await(u"TeamManagementPage/club"_s);
    }
};
