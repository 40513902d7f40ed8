/*
 * Drives flipbook stickers by hand: manifests from the fixtures are shown, their downloads are
 * answered by a scripted client, and time passes through the seconds given to each step and
 * through the test clock. The views compete for three slots that are counted for all of them
 * together. A view with a slot plays; one without rests on a still picture until one of its steps
 * finds a slot free.
 */
#include "chat/stickers/StickerView.h"

#include "StickerFixtures.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"
#include "support/ScriptedHttpClient.h"

namespace {

const QByteArray Atlas = PngOf({128, 64});

class StickerViewTest : public PlatformTest {
protected:
    StickerViewTest() { StickerAssetLoader::SetApiBase(QUrl(u"http://127.0.0.1:8080"_s)); }

    // The count is static, so a slot that an earlier test kept would upset this one.
    void SetUp() override { ASSERT_EQ(StickerView::ActiveSlots(), 0); }

    struct Shown {
        std::unique_ptr<StickerView> view;
        int redraws = 0;
    };

    /// A view on screen that has shown the manifest, answering its downloads from the fixtures.
    std::unique_ptr<Shown> Show(const StickerManifestDto& manifest, bool visible = true) {
        auto shown = std::make_unique<Shown>();
        // The callback keeps a plain pointer to the `Shown`, which lives on the heap so that its
        // address still holds after the return.
        shown->view = std::make_unique<StickerView>([counted = shown.get()] { ++counted->redraws; });
        shown->view->SetVisible(visible);
        Finish(Ran(StickerView::ShowAsync(shown->view.get(), manifest, loader)));
        return shown;
    }

    /// Answers the downloads until the flow ends: each comes once a worker has looked in the cache.
    void Finish(const Outcome<Done>& done) {
        EXPECT_TRUE(WaitUntil([&] {
            AnswerDownloads();
            return done.IsReady();
        }));
        // Rethrows what ended the flow, so a show that failed fails the test too.
        done.Get();
    }

    void AnswerDownloads() {
        while (http.Unanswered() > 0) {
            // The oldest request still open: with five made and two unanswered, index 3. This fits
            // the reply to its address as long as requests are answered in the order they came.
            const QString url = http.requests.at(http.requests.size() - http.Unanswered()).url;
            // The bodies must match the hashes in the manifest. Whatever isn't a preview gets the
            // red atlas, so tests with a blue atlas answer that download themselves.
            http.Answer(HttpReply{.status = 200, .body = url.contains(u"preview") ? PngOf({32, 32}, Qt::gray) : Atlas});
        }
    }

    static void Frames(StickerView& view, double seconds, int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            view.Step(seconds);
        }
    }

    ScriptedHttpClient http;
    StickerAssetLoader loader;
};

TEST_F(StickerViewTest, ThreeFlipbooksPlayAndTheFourthIsPromotedWhenOneLeavesTheScreen) {
    std::vector<std::unique_ptr<Shown>> views;
    for (int book = 0; book < 4; ++book) {
        views.push_back(Show(Flipbook(Atlas, {128, 64}, 8, true, u"book%1"_s.arg(book))));
    }
    for (int book = 0; book < 3; ++book) {
        EXPECT_TRUE(views[book]->view->IsPlaying()) << book;
    }
    StickerView& fourth = *views[3]->view;
    EXPECT_FALSE(fourth.IsPlaying());
    EXPECT_TRUE(fourth.HasPreviewFallback());
    EXPECT_EQ(fourth.Source(), QRect(0, 0, 32, 32)) << "the whole preview";
    EXPECT_EQ(StickerView::ActiveSlots(), 3);
    // A manifest may come without the preview that a flipbook without a slot falls back on.
    StickerManifestDto bare = Flipbook(Atlas, {128, 64}, 8, true, u"bare"_s);
    bare.preview.reset();
    StickerView lone([] {});
    EXPECT_THROW(Outcome(Ran(StickerView::ShowAsync(&lone, bare, loader))).Get(), StickerAssetError);

    Frames(fourth, 0.016, 3);
    EXPECT_TRUE(fourth.HasPreviewFallback()) << "no slot is free";

    views[1]->view->SetVisible(false);
    // The hidden view is stepped before the fourth one, so that its slot is already back when the
    // fourth looks for one.
    Frames(*views[1]->view, 0.016);
    EXPECT_FALSE(views[1]->view->HoldsSlot());
    EXPECT_TRUE(views[1]->view->IsWaitingForSlot());
    Frames(fourth, 0.016);
    AnswerDownloads();
    ASSERT_TRUE(WaitUntil([&] { return fourth.IsPlaying(); }));
    EXPECT_EQ(fourth.Frame(), 0);
    EXPECT_EQ(fourth.Source(), QRect(0, 0, 32, 32));
    EXPECT_FALSE(fourth.HasPreviewFallback());
    EXPECT_EQ(StickerView::ActiveSlots(), 3);

    // Destroying the views gives back their slots and textures. `fourth` refers into this list and
    // must not be used from here on.
    views.clear();
    EXPECT_EQ(StickerView::ActiveSlots(), 0);
    EXPECT_TRUE(StickerAssetLoader::SharedTextures().isEmpty());
}

TEST_F(StickerViewTest, AdvancesOneFrameADisplayedFrameAndCarriesTheRest) {
    const auto shown = Show(Flipbook(Atlas, {128, 64}, 3, true));
    StickerView& view = *shown->view;
    QList<int> frames;
    // Each step covers two and a half frames of 100 ms, yet moves on by one, and the loop wraps
    // from frame 2 to frame 0.
    for (int step = 0; step < 5; ++step) {
        view.Step(0.25);
        frames.append(view.Frame());
    }
    EXPECT_EQ(frames, QList({1, 2, 0, 1, 2}));
    EXPECT_EQ(view.Source(), QRect(64, 0, 32, 32));

    const auto slow = Show(Flipbook(Atlas, {128, 64}, 3, true, u"slow"_s));
    frames.clear();
    // The time left over counts towards the next frame: 60 ms stays on 0, 120 moves to 1 and
    // leaves 20, 80 stays on 1, and 140 moves to 2.
    for (int step = 0; step < 4; ++step) {
        slow->view->Step(0.06);
        frames.append(slow->view->Frame());
    }
    EXPECT_EQ(frames, QList({0, 1, 1, 2}));
}

TEST_F(StickerViewTest, AFlipbookThatPlaysOnceStopsOnItsLastFrameAndFreesItsSlot) {
    const auto shown = Show(Flipbook(Atlas, {128, 64}, 3, false));
    StickerView& view = *shown->view;
    Frames(view, 0.1, 5);
    EXPECT_TRUE(view.IsFinished());
    EXPECT_EQ(view.Frame(), 2);
    EXPECT_FALSE(view.HoldsSlot());
    EXPECT_EQ(StickerView::ActiveSlots(), 0);
    EXPECT_FALSE(view.NeedsFrames());

    // Leaving the screen and coming back doesn't start a finished flipbook again.
    view.SetVisible(false);
    Frames(view, 0.1);
    view.SetVisible(true);
    Frames(view, 0.1, 3);
    EXPECT_EQ(view.Frame(), 2);
    EXPECT_FALSE(view.IsPlaying());
}

TEST_F(StickerViewTest, AtlasesThatArriveWhileTheViewMustWaitShowTheFirstFrame) {
    const auto shown = Show(Flipbook(Atlas, {128, 64}, 4, true), false);
    StickerView& view = *shown->view;
    EXPECT_TRUE(view.IsWaitingForSlot());
    EXPECT_EQ(StickerView::ActiveSlots(), 0);
    ASSERT_NE(view.Texture(), nullptr);
    EXPECT_EQ(view.Source(), QRect(0, 0, 32, 32));
    EXPECT_FALSE(view.NeedsFrames()) << "unseen, it wakes no frame";

    // The pictures are already there, so a single step after the view is seen takes a slot and
    // plays, without a wait for downloads.
    view.SetVisible(true);
    EXPECT_TRUE(view.NeedsFrames());
    Frames(view, 0.016);
    EXPECT_TRUE(view.IsPlaying());
}

TEST_F(StickerViewTest, ANewManifestStartsAtItsFirstFrameAndARejectedOneChangesNothing) {
    const auto shown = Show(Flipbook(Atlas, {128, 64}, 8, true));
    StickerView& view = *shown->view;
    Frames(view, 0.1, 5);
    EXPECT_EQ(view.Frame(), 5);

    StickerManifestDto rejected = Flipbook(Atlas, {128, 64}, 2, true, u"other"_s);
    rejected.schemaVersion = 2;
    // No download is answered here, so the manifest has to be refused without one, and before the
    // view lets go of what it plays.
    EXPECT_THROW(Outcome(Ran(StickerView::ShowAsync(&view, rejected, loader))).Get(), StickerAssetError);
    EXPECT_EQ(view.Frame(), 5);
    EXPECT_TRUE(view.IsPlaying());

    Finish(Ran(StickerView::ShowAsync(&view, Flipbook(Atlas, {128, 64}, 2, true, u"other"_s), loader)));
    EXPECT_EQ(view.Frame(), 0);
    EXPECT_EQ(StickerView::ActiveSlots(), 1);
}

TEST_F(StickerViewTest, AFailedPromotionKeepsThePreviewAndTriesAgainAfterAPause) {
    std::vector<std::unique_ptr<Shown>> playing;
    for (int book = 0; book < 3; ++book) {
        playing.push_back(Show(Flipbook(Atlas, {128, 64}, 2, true, u"book%1"_s.arg(book))));
    }
    const auto waiting = Show(Flipbook(PngOf({128, 64}, Qt::blue), {128, 64}, 2, true, u"late"_s));
    playing[0]->view->SetVisible(false);
    Frames(*playing[0]->view, 0.016);

    Frames(*waiting->view, 0.016);
    ASSERT_TRUE(http.AwaitRequest());
    ASSERT_EQ(http.Unanswered(), 1);
    http.Answer(HttpReply{.status = 503, .error = u"unavailable"_s});
    // The two slots are those of the books still playing, so the failed promotion holds none.
    ASSERT_TRUE(WaitUntil([&] { return StickerView::ActiveSlots() == 2; }));
    EXPECT_TRUE(waiting->view->HasPreviewFallback());
    EXPECT_NE(waiting->view->Texture(), nullptr);

    // The two advances add up to 3 seconds: a step at 2.9 asks for nothing, a step at 3.0 asks
    // again. The seconds given to a step don't move this clock.
    clock.Advance(2900ms);
    Frames(*waiting->view, 0.016);
    EXPECT_FALSE(http.AwaitRequest(300ms)) << "not before the pause";
    clock.Advance(100ms);
    Frames(*waiting->view, 0.016);
    EXPECT_TRUE(http.AwaitRequest());
    EXPECT_EQ(http.Unanswered(), 1);
    http.Answer(HttpReply{.status = 200, .body = PngOf({128, 64}, Qt::blue)});
    EXPECT_TRUE(WaitUntil([&] { return waiting->view->IsPlaying(); }));
}

TEST_F(StickerViewTest, AFlipbookCutOffByTheGameQuittingGivesBackItsPicturesAndItsSlot) {
    StickerManifestDto manifest = Flipbook(Atlas, {128, 64}, 8, true, u"two"_s);
    manifest.atlases->append(AtlasOf(PngOf({128, 64}, Qt::blue), u"two-second"_s, {128, 64}));
    StickerView view([] {});
    view.SetVisible(true);
    const Outcome done = Ran(StickerView::ShowAsync(&view, manifest, loader));
    ASSERT_TRUE(http.AwaitRequest());
    http.Answer(HttpReply{.status = 200, .body = Atlas});
    // The second atlas is asked for once the first is in, so the flow is cut off holding one
    // texture and waiting for another.
    ASSERT_TRUE(WaitUntil([&] { return http.Unanswered() == 1; }));
    EXPECT_EQ(StickerAssetLoader::SharedTextures().size(), 1);

    application.CancelFlows();
    ASSERT_TRUE(WaitUntil([&] { return done.IsReady(); }));
    EXPECT_EQ(StickerView::ActiveSlots(), 0);
    EXPECT_TRUE(StickerAssetLoader::SharedTextures().isEmpty()) << "the first atlas went back";
}

} // namespace
