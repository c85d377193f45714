// The game's log: `Log::assertError("key '%s' is not exist!", key);`
#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <type_traits>

#include "tarsex/tarsex_utils/Singleton.h"
#include "tarsex/tarsex_utils/VekLog.h"

/// Formats are those of printf; "%s" also takes a std::string. The caller's file and line are recorded by
/// themselves. Main thread only.
class Log : public vek::Singleton<Log, vek::debug::VekLog> {
public:
    enum class Level { Debug, Warning, Error, Assert };

    /// A format with the place it was written at. A helper that reports on behalf of its caller passes
    /// `{"format", location}`.
    struct Format {
        Format(const char* formatText, std::source_location location = std::source_location::current())
            : text(formatText), where(location) {}

        const char* text;
        std::source_location where;
    };

    struct Entry {
        Level level;
        std::string message;
        std::source_location where;
    };
    using Observer = std::function<void(const Entry&)>;

    /// Chooses the log file and empties it.
    static void init(const std::string& path);

    /// Lets a test or a tool see every entry as it is written. The observer outlives the log's instance;
    /// the one that it replaces is returned, to be put back afterwards.
    static Observer setObserver(Observer observer);

    /// Information is never written: it marks places worth raising to `debug` while hunting a fault.
    template <class... Args>
    static void info(Format, const Args&...) {}

    template <class... Args>
    static void debug(Format format, const Args&... args) {
        write(Level::Debug, format, printable(args)...);
    }

    template <class... Args>
    static void warning(Format format, const Args&... args) {
        write(Level::Warning, format, printable(args)...);
    }

    /// Also shows the entry in a native message box.
    template <class... Args>
    static void error(Format format, const Args&... args) {
        write(Level::Error, format, printable(args)...);
    }

    /// Reports a broken invariant and returns, so the caller must carry on with a fallback. Only a
    /// developer's build also shows the entry and waits ten seconds on the engine's clock.
    template <class... Args>
    static void assertError(Format format, const Args&... args) {
        write(Level::Assert, format, printable(args)...);
    }

    /// Starts measuring processor time; hand the result to `Log::instance()->timeTestEnd`.
    template <class... Args>
    static long timeTestBegin(Format format, const Args&... args) {
        return beginTimeTest(format, printable(args)...);
    }

private:
    static void write(Level level, Format format, ...);
    static long beginTimeTest(Format format, ...);

    static const char* printable(const std::string& text) { return text.c_str(); }

    template <class T>
    requires std::is_scalar_v<T>
    static T printable(T value) { return value; }
};
