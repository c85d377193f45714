/*
 * Tries the fixed log path first and turns to the writable folder when that path's folders cannot
 * be made.
 */
#include "Classes/DebugLogPath.h"

#include "engine/io/Files.h"
#include "tarsex/tarsex_utils/VekIO.h"
#include "tarsex/tarsex_utils/VekPath.h"

std::string getDebugLogPath() {
    constexpr unsigned kFolderMode = 0777;
    const std::string preferred = engine::files::fullPath(DEBUG_LOG_FILE);
    if (vek::VekIO::mkpath(preferred.c_str(), kFolderMode)) return preferred;

    std::string folder;
    std::string name;
    // Only the name is used below, so the fallback file is log.log.
    vek::VekPath::split(folder, name, DEBUG_LOG_FILE);
    return engine::files::writablePath() + name;
}
