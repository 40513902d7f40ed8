#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Fontconfig keeps its caches until the process ends, and Qt's software renderer its textures.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:QSGTexture::QSGTexture\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

int main(int argc, char** argv) {
    const QTemporaryDir runtimeFolder;
    // KICKVALE_TEST_PLATFORM=xcb runs them in windows of the display that DISPLAY names.
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariableIsEmpty("KICKVALE_TEST_PLATFORM") ? "offscreen" : qgetenv("KICKVALE_TEST_PLATFORM"));
    qputenv("QT_QPA_PLATFORMTHEME", "none");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("ALSOFT_DRIVERS", "null");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // Keeps tests off the real keyring and notification service.
    qputenv("TZ", "<+0330>-3:30");                    // Not UTC, so that a time in the wrong zone shows.

    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
