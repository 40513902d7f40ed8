#pragma once

namespace AppVersion {

/// The installed version code, or with a warning the fallback when the build has none.
int GetVersionCode(int editorFallback);

} // namespace AppVersion
