/*
 * Runs the audio manager against a fake speaker and a clock that moves only when told, so fades
 * can be measured halfway. The fixture's small library gives the clips and base volumes; the
 * expected loudness is that base multiplied by the user's volume, the fade and, for effects, the
 * volume of the call. Settings are checked through a second manager that reads what the first one
 * stored. The last test leaves the sample library and inspects the shipped one.
 */
#include "ui/audio/AudioManager.h"

#include "support/PlatformTest.h"

#include <QFile>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Matches a voice by clip name and by volume to within 0.02, which absorbs rounding in the fades.
auto Sound(const char* name, float volume) {
    using Voice = FakeAudioDevice::Voice;
    return testing::AllOf(testing::Field(&Voice::name, QString::fromLatin1(name)),
                          testing::Field(&Voice::volume, testing::FloatNear(volume, 0.02f)));
}

class AudioManagerTest : public PlatformTest {
protected:
    // Must stand before the manager, which is constructed from it. The clipless entries have an id
    // but nothing to play.
    AudioLibrary library{
        {{u"menu"_s, u"menu.wav"_s, 0.8f}, {u"match"_s, u"match.wav"_s, 0.6f}, {u"clipless"_s}},
        {{u"click"_s, {u"a.wav"_s, u"b.wav"_s}, 0.5f, 0.1f}, {u"goal"_s, {u"goal.wav"_s}}, {u"clipless"_s}},
    };
    AudioManager audio{library};
};

TEST_F(AudioManagerTest, CrossFadesAndLeavesATrackThatAlreadyPlaysAlone) {
    audio.PlayMusic(u"menu"_s, 0);
    // Asking for the current track again neither restarts it nor fades it in from silence.
    audio.PlayMusic(u"menu"_s, 1);
    EXPECT_THAT(speaker.Playing(), ElementsAre(Sound("menu", 0.8f)));

    audio.PlayMusic(u"match"_s, 1);
    clock.Advance(500ms);
    // Halfway through the one-second fade, match is at 0.6 × 0.5 = 0.3 and menu at 0.8 × 0.5 =
    // 0.4.
    EXPECT_THAT(speaker.Playing(), ElementsAre(Sound("match", 0.3f), Sound("menu", 0.4f)));
    clock.Advance(600ms);
    EXPECT_THAT(speaker.Playing(), ElementsAre(Sound("match", 0.6f)));
    EXPECT_TRUE(speaker.Playing().first().loop);

    // An id in other letter case finds the same clip, which is started a second time here.
    audio.PlayMusic(u"MATCH"_s, 0);
    EXPECT_THAT(speaker.played, ElementsAre(u"menu"_s, u"match"_s, u"match"_s));
}

TEST_F(AudioManagerTest, AnInterruptedFadeGoesOnFromWhereItWas) {
    audio.PlayMusic(u"menu"_s, 0);
    audio.PlayMusic(u"match"_s, 1);
    clock.Advance(500ms);
    // Match has only risen to 0.3 when this begins, so half a second later it is at 0.15 rather
    // than 0.3. Menu, already on its way out, is dropped. A path outside the library plays too,
    // and its id is the file name without folder and extension.
    audio.PlayMusic(u"sounds/anthem.wav"_s, 1, false, 1);
    clock.Advance(500ms);
    EXPECT_THAT(speaker.Playing(), ElementsAre(Sound("anthem", 0.5f), Sound("match", 0.15f)));
    EXPECT_EQ(audio.CurrentMusicId(), u"anthem"_s);
}

TEST_F(AudioManagerTest, StoppingDuringACrossFadeSilencesBothTracks) {
    audio.PlayMusic(u"menu"_s, 0);
    audio.PlayMusic(u"match"_s, 1);
    clock.Advance(500ms);
    audio.StopMusic(1);
    // A little over the one-second fade, so that its last step is surely done.
    clock.Advance(1100ms);
    EXPECT_THAT(speaker.Playing(), IsEmpty());

    audio.PlayMusic(u"match"_s, 0);
    audio.PauseMusic();
    EXPECT_THAT(speaker.Playing(), IsEmpty());
    audio.ResumeMusic();
    EXPECT_THAT(speaker.Playing(), ElementsAre(Sound("match", 0.6f)));
}

TEST_F(AudioManagerTest, MutedMusicPlaysOnUnheard) {
    audio.PlayMusic(u"menu"_s, 1);
    clock.Advance(500ms);
    audio.SetMusicMuted(true);
    clock.Advance(600ms);
    // The track keeps running at volume 0, so unmuting needs no restart; the single entry in
    // played confirms it below.
    EXPECT_THAT(speaker.Playing(), ElementsAre(Sound("menu", 0)));

    audio.SetMusicVolume(0.5f);
    audio.SetMusicMuted(false);
    EXPECT_THAT(speaker.Playing(), ElementsAre(Sound("menu", 0.4f)));
    EXPECT_EQ(speaker.played.size(), 1);
}

TEST_F(AudioManagerTest, SettingsAreClampedAndKept) {
    audio.SetMusicVolume(1.7f);
    audio.SetSfxVolume(-0.2f);
    audio.SetMusicMuted(true);
    audio.SetSfxMuted(true);
    audio.PlaySfx(u"goal"_s);
    EXPECT_THAT(speaker.played, IsEmpty());

    // Built while the first manager still exists, so each setting must have been stored as it was
    // set. Volumes are held within 0 to 1.
    const AudioManager nextRun(library);
    EXPECT_EQ(nextRun.MusicVolume(), 1);
    EXPECT_EQ(nextRun.SfxVolume(), 0);
    EXPECT_TRUE(nextRun.MusicMuted() && nextRun.SfxMuted());
}

TEST_F(AudioManagerTest, TwelveEffectsPlayAtOnceWithVariedClipAndPitch) {
    audio.SetSfxVolume(0.5f);
    // One press more than the twelve voices allowed at once. Each plays at 0.5 × 0.5 × 0.8 = 0.2,
    // with a pitch within 0.1 of normal.
    for (int press = 0; press < 13; ++press) {
        audio.PlaySfx(u"CLICK"_s, 0.8f);
    }
    const auto playing = speaker.Playing();
    ASSERT_EQ(playing.size(), 12);
    EXPECT_THAT(playing.first(), Sound("a", 0.2f));
    EXPECT_THAT(playing.last(), Sound("b", 0.2f));
    const auto [lowest, highest] = std::ranges::minmax(playing, {}, &FakeAudioDevice::Voice::pitch);
    EXPECT_TRUE(0.9f <= lowest.pitch && lowest.pitch < 1 && 1 < highest.pitch && highest.pitch <= 1.1f);

    speaker.FinishEffects();
    // A call volume above 1 gives no extra loudness: 3 still comes out at the effects volume of
    // 0.5.
    audio.PlaySfx(u"goal"_s, 3);
    EXPECT_THAT(speaker.Playing(), ElementsAre(Sound("goal", 0.5f)));
}

TEST_F(AudioManagerTest, WarnsOfUnknownAndDuplicateIds) {
    // An entry without a clip is reported like an unknown id, and a music id is not found among
    // the effects.
    audio.PlayMusic(u"clipless"_s);
    audio.PlaySfx(u"clipless"_s);
    audio.PlaySfx(u"menu"_s);
    const AudioLibrary twice({{u"a"_s, u"first"_s}, {u"A"_s, u"second"_s}}, {});

    // The first of two ids that differ only in case is kept.
    EXPECT_EQ(twice.GetMusic(u"A"_s)->clip, u"first"_s);
    EXPECT_THAT(speaker.played, IsEmpty());
    EXPECT_THAT(log.warnings, ElementsAre(u"AudioManager: music 'clipless' not found in AudioLibrary."_s,
                                          u"AudioManager: sfx 'clipless' not found in AudioLibrary."_s,
                                          u"AudioManager: sfx 'menu' not found in AudioLibrary."_s,
                                          u"AudioLibrary: duplicate id 'A' ignored."_s));
}

TEST_F(AudioManagerTest, TheBuildHoldsEverySoundThatTheGamePlays) {
    const AudioLibrary shipped = AudioLibrary::Load();
    QStringList clips;
    for (const QString& id : {u"main_menu"_s, u"match"_s}) {
        clips.append(shipped.GetMusic(id).value().clip);
    }
    for (const QString& id : u"click whistle shortwhistle goal leaguefinish trainfinish purchase"_s.split(u' ')) {
        clips.append(shipped.GetSfx(id).value().clips);
    }
    qint64 size = 0;
    // Checked without stopping, so one run names each missing clip.
    for (const QString& clip : clips) {
        EXPECT_TRUE(QFile::exists(clip)) << qPrintable(clip);
        size += QFile(clip).size();
    }
    // Keeps the clips together below three million bytes.
    EXPECT_LT(size, 3'000'000);
}

} // namespace
