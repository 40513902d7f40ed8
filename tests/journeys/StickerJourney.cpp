/*
 * Puts sticker messages into a chat room on the dev server and follows them through the game: the
 * list makes a row, its loader view fetches and checks the files, the cache folder keeps them, and
 * the view plays the frames. Good stickers must play only while seen and within the limit of
 * slots. Bad files must leave the placeholder, hold no slot and not stop later stickers. OpenRoom
 * comes before any look at the views, and the cache is read straight from the disk.
 */
#include "chat/stickers/StickerAssetLoaderView.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/chat/StickerArt.h"
#include "journeys/HostileNetwork.h"
#include "journeys/HubJourney.h"
#include "platform/core/Log.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace devserver;

namespace {

const QString Chat = u"SocialPopup/"_s;

class StickerJourney : public HubJourney {
protected:
    StickerJourney() { QuietOtherCoaches(server); }

    QString CacheFolder() const { return folder.path() + u"/social-stickers"_s; }

    // A folder that does not exist yet counts as 0 bytes, and files without the png ending are
    // left out.
    qint64 CachedBytes() const {
        qint64 total = 0;
        for (const QFileInfo& file : QDir(CacheFolder()).entryInfoList({u"*.png"_s}, QDir::Files)) {
            total += file.size();
        }
        return total;
    }

    // Holds only the rows that the list has made at this moment. The list may drop a row when it
    // scrolls, so the pointers are fetched anew for each check and not kept across a wait. The
    // cast is unchecked and relies on every stickerArt item being a loader view.
    QList<StickerAssetLoaderView*> Stickers() const {
        QList<StickerAssetLoaderView*> stickers;
        for (QQuickItem* item : FindAll(Chat + u"messages/stickerArt"_s)) {
            stickers.append(static_cast<StickerAssetLoaderView*>(item));
        }
        return stickers;
    }

    int Count(const std::function<bool(const StickerView&)>& test) const {
        return int(std::ranges::count_if(Stickers(), [&](const auto* sticker) { return test(sticker->View()); }));
    }

    // Returns once the status reads connected, so messages sent to the room afterwards can reach
    // the open chat.
    void OpenRoom() {
        LaunchToMenu();
        Tap(u"chat"_s);
        Tap(Chat + u"room0"_s);
        AwaitText(Chat + u"status"_s, u"متصل"_s);
    }

    void AwaitDrawn(int count) {
        Await(u"the stickers drawn"_s, [&] {
            return Stickers().size() == count && std::ranges::all_of(Stickers(), &StickerAssetLoaderView::Shown);
        });
    }

    /// Lets the frames of a second pass, a little at a time.
    void PlayFor(TimeSpan span) {
        // A span of 300ms becomes six steps, with the event loop run after each, so that timers
        // and frames follow one another as they would in play. One long step would give them a
        // single turn.
        for (TimeSpan played{}; played < span; played += 50ms) {
            Pass(50ms);
            ProcessEvents();
        }
    }
};

TEST_F(StickerJourney, TheOtherCoachesStickersPlayWhileSeenAndStopOnceScrolledAway) {
    StickerInRoom(server, Coach(), u"sticker-trophy"_s);
    for (const QString& id : LoopingStickerIds()) {
        StickerInRoom(server, Coach(), id);
    }
    OpenRoom();
    // At 680 points no more flipbooks are in view than may play at once.
    Window().resize(384, 680);
    // At least one sticker must be in view, or the rest would hold for an empty list. All are
    // drawn, those in view all play, and those out of view hold no slot.
    const auto seenPlay = [&] {
        const int seen = Count([](const StickerView& view) { return view.IsVisible(); });
        return seen > 0 && std::ranges::all_of(Stickers(), &StickerAssetLoaderView::Shown) &&
               Count([](const StickerView& view) { return view.IsVisible() && view.IsPlaying(); }) == seen &&
               Count([](const StickerView& view) { return !view.IsVisible() && view.HoldsSlot(); }) == 0;
    };
    Await(u"the flipbooks in view to play"_s, seenPlay);
    EXPECT_LE(StickerView::ActiveSlots(), StickerView::MaxAnimated);
    QList<int> frames;
    for (const auto* sticker : Stickers()) {
        // Kept by position, so nothing may scroll or arrive before the comparison below, which
        // fetches the list again.
        frames.append(sticker->View().Frame());
    }
    PlayFor(300ms);
    for (qsizetype at = 0; at < frames.size(); ++at) {
        const StickerView& view = Stickers()[at]->View();
        // One comparison covers both cases: a sticker in view must have changed its frame, and one
        // out of view must still show the same.
        EXPECT_EQ(view.Frame() != frames[at], view.IsVisible()) << "only a flipbook in view moves";
    }
    Screenshot(u"chat-stickers-newest"_s);

    // Back to the older ones: those that leave stop, and those that come play.
    Drag(Chat + u"messages"_s, {0, 320});
    PlayFor(500ms);
    Await(u"the flipbooks now in view to play"_s, seenPlay);
    EXPECT_LE(StickerView::ActiveSlots(), StickerView::MaxAnimated);

    Tap(Chat + u"newest"_s);
    Await(u"the newest flipbooks to play"_s, seenPlay);
}

TEST_F(StickerJourney, AManifestWithAWrongHashLeavesThePlaceholderAndNoFile) {
    // The hash is falsified before the message and the launch, so the game never sees a correct
    // manifest for this sticker.
    MisstateStickerHash(server, u"sticker-ball"_s);
    StickerInRoom(server, Coach(), u"sticker-ball"_s);
    OpenRoom();
    // A load that has not begun is neither loading nor loaded, so the request has to be seen
    // first, or the next wait could pass too early.
    Await(u"the sticker's file asked for"_s,
          [&] { return server.Count(u"GET"_s, u"/stickers/files/sticker-ball-preview.png"_s) > 0; });
    Await(u"the load to fail"_s, [&] {
        const QList<StickerAssetLoaderView*> stickers = Stickers();
        return stickers.size() == 1 && !stickers[0]->IsLoading() && !stickers[0]->IsLoaded();
    });
    // Leaves time for a late picture or file to appear before both are ruled out.
    PlayFor(200ms);
    EXPECT_FALSE(Stickers()[0]->Shown());
    EXPECT_TRUE(QDir(CacheFolder()).entryList({u"*.png"_s}, QDir::Files).isEmpty());
}

TEST_F(StickerJourney, TheCacheStaysWithinItsBudgetAfterManyStickers) {
    QDir().mkpath(CacheFolder());
    for (int file = 0; file < 7; ++file) {
        QFile old(CacheFolder() + u"/old-%1.png"_s.arg(file));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Sets the size without writing any content. Seven files of 10 MiB make 70 MiB, which the
        // assertion below confirms to be over the budget.
        old.resize(10 * 1024 * 1024);
        // The access time decides who goes first: old-0 was read a day ago and old-6 seven days
        // ago. The file has to be open for its time to be set.
        old.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1 - file), QFileDevice::FileAccessTime);
    }
    ASSERT_GT(CachedBytes(), StickerAssetLoader::DefaultBudget);
    // Needs the namespace, because the fixture's own Stickers hides the server's list.
    for (const StickerArt& sticker : devserver::Stickers()) {
        StickerInRoom(server, Coach(), sticker.id);
    }
    OpenRoom();
    Await(u"the stickers in the list drawn"_s,
          [&] { return !Stickers().isEmpty() && std::ranges::all_of(Stickers(), &StickerAssetLoaderView::Shown); });
    EXPECT_LE(CachedBytes(), StickerAssetLoader::DefaultBudget);
    EXPECT_FALSE(QFile::exists(CacheFolder() + u"/old-6.png"_s)) << "the least recently read went first";
    EXPECT_TRUE(QFile::exists(CacheFolder() + u"/old-0.png"_s));
}

QByteArray WiderAtlases(const QByteArray& body) {
    QJsonObject manifest = QJsonDocument::fromJson(body).object();
    QJsonArray atlases = manifest[u"atlases"_s].toArray();
    // toObject gives a copy, so the doubled width has to be written back into the array, and the
    // array into the manifest. The files stay as they are, and so no longer match what the
    // manifest claims.
    for (QJsonValueRef atlas : atlases) {
        QJsonObject wider = atlas.toObject();
        wider[u"width"_s] = wider[u"width"_s].toInt() * 2;
        atlas = wider;
    }
    manifest[u"atlases"_s] = atlases;
    return QJsonDocument(manifest).toJson(QJsonDocument::Compact);
}

TEST_F(StickerJourney, PicturesThatFailOrLieLeaveThePlaceholderAndKeepNothingUnchecked) {
    // One way for a sticker to fail: make arranges it on the server, and isKept tells whether its
    // files may remain in the cache.
    struct Trouble {
        QString name;
        QString stickerId;
        std::function<void()> make;
        /// Its files pass every check before the decoding, and stay.
        bool isKept = false;
    };
    OpenRoom();
    QList<Trouble> troubles;
    for (const BadAnswer& answer : UselessAnswers()) {
        // The mishap is copied into the function, which runs only after this loop's answer is
        // gone.
        troubles.append({QString::fromLatin1(answer.name), u"sticker-flag"_s, [this, mishap = answer.mishap] {
                             server.Override(u"GET"_s, u"/stickers/files/"_s, mishap, Repeat::UntilCleared);
                         }});
    }
    troubles.append({u"a stalled file"_s, u"sticker-flag"_s, [&] { StallStickerFiles(server, u"sticker-flag"_s); }});
    troubles.append({u"files that claim 4,096 pixels a side"_s, u"sticker-heart"_s,
                     [&] { InflateStickerFiles(server, u"sticker-heart"_s); }, true});
    troubles.append({u"a manifest whose atlases claim twice their width"_s, u"sticker-spin"_s,
                     [&] { server.Override(u"GET"_s, u"/assets/"_s, Tamper{&WiderAtlases}, Repeat::UntilCleared); },
                     true});
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.name.toStdString());
        Log::Info(u"Trouble: "_s + trouble.name);
        // These overrides last until cleared, so the previous round's trouble would otherwise
        // carry over into this one.
        server.ClearOverrides();
        trouble.make();
        // Both figures are taken before the new sticker arrives, so that only what this round adds
        // is measured.
        const qint64 cached = CachedBytes();
        const int asked = server.Count(u"GET"_s, u"/stickers/files/"_s);
        // The owner built from the message's id finds this round's row among those left by earlier
        // rounds.
        const QString owner = u"m:"_s + StickerInRoom(server, Coach(), trouble.stickerId).id;
        PlayFor(200ms);
        // The newest row in view, so that the list makes it.
        QMetaObject::invokeMethod(Find(Chat + u"messages"_s), "positionViewAtBeginning");
        PlayFor(200ms);
        Await(u"a file asked for"_s, [&] { return server.Count(u"GET"_s, u"/stickers/files/"_s) > asked; });
        // The transport's deadline ends a silence.
        Await(u"the load to fail"_s, [&] {
            // Each check moves the clock on by five seconds, so a file that never arrives reaches
            // the deadline without a real wait.
            Pass(5s);
            return std::ranges::none_of(Stickers(), &StickerAssetLoaderView::IsLoading);
        });
        const QList<StickerAssetLoaderView*> shown = Stickers();
        const auto ofTrouble = std::ranges::find(shown, owner, &StickerAssetLoaderView::Owner);
        ASSERT_TRUE(ofTrouble != shown.end());
        EXPECT_FALSE((*ofTrouble)->Shown());
        EXPECT_EQ(StickerView::ActiveSlots(), 0) << "no slot is held by a failed load";
        EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
        if (!trouble.isKept) {
            EXPECT_EQ(CachedBytes(), cached) << "nothing unchecked is kept";
        }
    }

    server.ClearOverrides();
    // After all the failures a sticker that none of them used must still load, which shows that
    // the loader was not left stuck.
    StickerInRoom(server, Coach(), u"sticker-bounce"_s);
    Await(u"a good sticker drawn"_s, [&] { return std::ranges::any_of(Stickers(), &StickerAssetLoaderView::Shown); });
}

} // namespace
