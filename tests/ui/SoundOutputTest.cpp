/*
 * Plays music and effects through an OpenAlDevice and an AudioManager under two OpenAL drivers,
 * chosen by environment variables: one writes the sound to a wave file, the other offers no
 * device. The variables have to be set before the device is created. Each check runs in a child
 * process, and its verdict comes back as the exit code alone.
 */
#include "platform/audio/OpenAlDevice.h"
#include "support/PlatformTest.h"
#include "ui/audio/AudioManager.h"

#include <span>

namespace {

// OpenAL reads its settings once in a process, so each case runs in a fresh one.
class SoundOutputTest : public PlatformTest {
protected:
    void ExpectInOwnProcess(const std::function<bool()>& check) {
        // This style starts the test program afresh for the child instead of only forking it, so
        // no threads or library state of the parent carry over.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        const auto run = [&] {
            const bool holds = check();
            // std::_Exit runs no destructors, so the folder has to be removed by hand first.
            folder.remove();
            std::_Exit(holds ? 0 : 1);
        };
        EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
    }
};

TEST_F(SoundOutputTest, MusicAskedForBeforeTheDeviceIsOpenComesOut) {
    ExpectInOwnProcess([this] {
        DataFolder::WriteFile(u"openal.conf"_s, "[general]\nsample-type=int16\n[wave]\nfile=" +
                                                    DataFolder::FilePath(u"heard.wav"_s).toUtf8());
        qputenv("ALSOFT_CONF", DataFolder::FilePath(u"openal.conf"_s).toUtf8());
        qputenv("ALSOFT_DRIVERS", "wave");
        OpenAlDevice device;
        AudioManager audio;
        audio.PlayMusic(u"main_menu"_s, 0);

        const auto isHeard = [] {
            // Header bytes read as samples could pass the threshold. A file still shorter than
            // this yields no samples, and the wait goes on.
            constexpr qsizetype pastTheHeader = 100;
            const QByteArray heard = DataFolder::ReadFile(u"heard.wav"_s).mid(pastTheHeader);
            const std::span samples(reinterpret_cast<const qint16*>(heard.constData()), heard.size() / 2);
            return std::ranges::any_of(samples, [](qint16 sample) { return sample > 2000; });
        };
        return WaitUntil(isHeard) && log.warnings.isEmpty() && log.errors.isEmpty();
    });
}

TEST_F(SoundOutputTest, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
    ExpectInOwnProcess([this] {
        qputenv("ALSOFT_DRIVERS", "none");
        OpenAlDevice device;
        AudioManager audio;
        audio.PlayMusic(u"main_menu"_s);
        const bool isSaid = WaitUntil([this] { return log.Contains(u"silently"_s); });
        audio.PlaySfx(u"click"_s);
        audio.PlayMusic(u"match"_s);
        clock.Advance(1s);
        // Waits for a second warning that must not come, so a passing run uses up the whole 100
        // ms.
        return isSaid && !WaitUntil([this] { return log.warnings.size() > 1; }, 100ms);
    });
}

} // namespace
