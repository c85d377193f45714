// The writer of the log file.
#pragma once

#include <cstdarg>
#include <iosfwd>
#include <memory>
#include <string>

namespace vek::debug {

/// An entry is three lines (time and thread, source file and line, prefix and message) and an empty one.
/// The file is opened and closed around each entry, so an entry is on disk when the call returns.
/// Main thread only.
class VekLog {
public:
    VekLog();
    explicit VekLog(const char* path);
    virtual ~VekLog();

    /// Empties the file and writes to it from now on. If it cannot be created, the former path stays.
    void setPath(const char* path);

    /// Appends `text`; `close` adds a line break and closes the file. Without a file the text is dropped.
    bool print(const std::string& text, bool close);

    /// Writes an entry and returns its three lines.
    std::string formatOut(const char* prefix, const char* file, unsigned line, const char* format,
                          va_list args);
    bool printOut(const char* prefix, const char* file, unsigned line, const char* format, va_list args);
    /// Writes the message alone, without the lines of an entry.
    void messageOut(const char* format, va_list args, bool close);

    /// Opens a measurement of processor time; hand the result to timeTestEnd.
    long timeTestBegin(const char* prefix, const char* file, unsigned line, const char* format, va_list args);
    void timeTestEnd(long start);

    /// The formatted message, cut 99 characters beyond the length of its format.
    static std::string formatMessage(const char* format, va_list args);

private:
    std::string m_path;
    std::unique_ptr<std::ofstream> m_file;  ///< Held between two prints only during a time test.
};

}  // namespace vek::debug
