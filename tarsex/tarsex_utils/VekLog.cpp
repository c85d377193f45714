/*
 * Formats log entries and appends them to the file chosen with setPath. Whatever is written goes
 * through print, which opens the stream when there is none and closes it on request. A time test
 * leaves the stream open after its opening lines; if another entry closes it in between, the next
 * print simply opens it again.
 */
#include "tarsex/tarsex_utils/VekLog.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "engine/base/Clock.h"

namespace vek::debug {
namespace {

constexpr size_t kRoomForArguments = 100;
constexpr size_t kOpeningDashes = 58;
constexpr size_t kClosingDashes = 65;

std::string localTimeText() {
    const std::time_t now = engine::Clock::wallSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // strftime returns the number of characters without the zero, which serves as the length of
    // the string.
    return {text, std::strftime(text, sizeof text, "%Y/%m/%d - %H:%M:%S", &local)};
}

std::string buildEntry(const char* prefix, const char* file, unsigned line, const char* format,
                       va_list args) {
    return localTimeText() + "::" + std::to_string(std::clock()) + " (thread: " + std::to_string(gettid()) +
           ")\n" + file + "(" + std::to_string(line) + ")\n" + prefix + VekLog::formatMessage(format, args) +
           "\n";
}

}  // namespace

VekLog::VekLog() = default;

VekLog::VekLog(const char* path) {
    setPath(path);
}

VekLog::~VekLog() = default;

void VekLog::setPath(const char* path) {
    // An open stream would go on writing to the former file, since print opens the path only when
    // it has no stream.
    m_file.reset();
    // The temporary stream empties the file and closes it at once; the path is adopted only if
    // that succeeded.
    if (std::ofstream(path, std::ios::trunc).is_open()) m_path = path;
}

bool VekLog::print(const std::string& text, bool close) {
    // Append mode is essential, because the file is reopened for each entry and would otherwise
    // lose the earlier ones.
    if (!m_file) m_file = std::make_unique<std::ofstream>(m_path, std::ios::app);
    *m_file << text;
    if (close) {
        *m_file << '\n';
        m_file.reset();
    }
    return true;
}

std::string VekLog::formatOut(const char* prefix, const char* file, unsigned line, const char* format,
                              va_list args) {
    std::string entry = buildEntry(prefix, file, line, format, args);
    // The entry already ends with a line break; closing adds the second one, which makes the empty
    // line.
    print(entry, true);
    return entry;
}

bool VekLog::printOut(const char* prefix, const char* file, unsigned line, const char* format, va_list args) {
    return print(buildEntry(prefix, file, line, format, args), true);
}

void VekLog::messageOut(const char* format, va_list args, bool close) {
    print(formatMessage(format, args), close);
}

long VekLog::timeTestBegin(const char* prefix, const char* file, unsigned line, const char* format,
                           va_list args) {
    const std::string opening = "time test begin: " + std::string(kOpeningDashes, '-') + "\n";
    print(opening + buildEntry(prefix, file, line, format, args), false);
    // The clock is read after the writing, so that the opening lines are not part of the
    // measurement.
    return std::clock();
}

void VekLog::timeTestEnd(long start) {
    // The cast keeps the fraction: at the one million ticks per second of POSIX, 250000 ticks are
    // 0.25 seconds.
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    print(
        "waste time: " + std::to_string(seconds) + "s\ntest end. " + std::string(kClosingDashes, '-') + "\n",
        true);
}

std::string VekLog::formatMessage(const char* format, va_list args) {
    // A format of 10 characters gets 110 bytes, which hold 109 characters and the terminating
    // zero. vsnprintf cuts whatever is longer.
    std::string message(std::strlen(format) + kRoomForArguments, '\0');
    // A copy, so that the caller can format the same arguments again.
    va_list copy;
    va_copy(copy, args);
    std::vsnprintf(message.data(), message.size(), format, copy);
    va_end(copy);
    // Going through c_str() ends the result at the first zero; message itself would bring its
    // unused zero bytes along.
    return message.c_str();
}

}  // namespace vek::debug
