/*
 * Asks the application object for the version code on every call, so a build without one logs the
 * warning each time.
 */
#include "foundation/config/AppVersion.h"

#include "platform/core/Log.h"
#include "platform/device/Application.h"

int AppVersion::GetVersionCode(int editorFallback) {
    const std::optional<int> installed = Application::Instance()->VersionCode();
    if (!installed) {
        Log::Warning(u"[AppVersion] Failed to read native versionCode: this build has none."_s);
    }
    return installed.value_or(editorFallback);
}
