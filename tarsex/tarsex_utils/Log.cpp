#include "tarsex/tarsex_utils/Log.h"

#include <utility>

#include "engine/io/System.h"

namespace {

constexpr double kAssertPauseSeconds = 10;

/// A developer's build stops at a broken invariant, for a look at the box; in the game as shipped an
/// assertion is only written down, since the player could neither close the box's window nor the game's.
#ifdef NDEBUG
constexpr bool kAssertionsStop = false;
#else
constexpr bool kAssertionsStop = true;
#endif

struct LevelStyle {
    const char* prefix;
    const char* boxTitle;  ///< Null when the level shows no box.
};

/// In the order of Log::Level.
constexpr LevelStyle kLevelStyles[] = {
    {"Debug: ", nullptr},
    {"Warning: ", nullptr},
    {"Error: ", "Error"},
    {"Assert: ", "Assert Error"},
};

Log::Observer& observer() {
    static Log::Observer current;
    return current;
}

}  // namespace

void Log::init(const std::string& path) {
    instance()->setPath(path.c_str());
}

Log::Observer Log::setObserver(Observer next) {
    return std::exchange(observer(), std::move(next));
}

void Log::write(Level level, Format format, ...) {
    const LevelStyle& style = kLevelStyles[static_cast<int>(level)];
    va_list args;
    va_start(args, format);
    const std::string entry =
        instance()->formatOut(style.prefix, format.where.file_name(), format.where.line(), format.text, args);
    if (observer()) observer()({level, formatMessage(format.text, args), format.where});
    va_end(args);

    if (level == Level::Assert && !kAssertionsStop) return;
    if (style.boxTitle) engine::showMessageBox(style.boxTitle, entry);
    if (level == Level::Assert) engine::pauseUnlessAskedToEnd(kAssertPauseSeconds);
}

long Log::beginTimeTest(Format format, ...) {
    va_list args;
    va_start(args, format);
    const long start = instance()->VekLog::timeTestBegin("tips: ", format.where.file_name(),
                                                         format.where.line(), format.text, args);
    va_end(args);
    return start;
}
