/*
 * Resolves paths and does the file work with std::filesystem and POSIX calls. The resource root
 * and the profile folder are shared by the whole process, get their defaults on first use and are
 * each guarded by a mutex. The functions that look at, read or write files send their path through
 * fullPath(), which joins it to one of these folders or leaves it alone.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/base/Console.h"

namespace engine::files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDeviceStorage = "/sdcard";

// An absolute folder without a closing slash. Guarded, since any thread may write to the log file.
class Folder {
public:
    explicit Folder(const fs::path& path) { set(path); }

    // Returns a copy made under the lock, since a reference could be read while another thread
    // sets the folder.
    std::string get() const {
        std::lock_guard lock(m_mutex);
        return m_path;
    }

    void set(const fs::path& path) {
        std::error_code ignored;
        // Adding a slash first makes both spellings end alike, and parent_path() then takes just
        // that slash away: "/a/b/../c" and "/a/c/" both become "/a/c".
        const fs::path withSlash = (fs::absolute(path, ignored) / "").lexically_normal();
        std::lock_guard lock(m_mutex);
        m_path = withSlash.parent_path().string();
    }

private:
    mutable std::mutex m_mutex;
    std::string m_path;
};

// The link names the running executable: "/opt/game/bin/app" gives "/opt/game". If it cannot be
// read, the current folder serves.
fs::path folderAboveProgram() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path(".") : program.parent_path().parent_path();
}

fs::path dataHome() {
    // A relative or empty value is ignored and the home folder is used instead.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

// Both are never destroyed: destructors that run at exit still write files.
Folder& resources() {
    static auto* folder = new Folder(folderAboveProgram());
    return *folder;
}

Folder& profile() {
    static auto* folder = new Folder(dataHome() / "keltra");
    return *folder;
}

// The character after the prefix matters: "/sdcard" and "/sdcard/a" match, "/sdcardx" does not.
bool isOnDeviceStorage(std::string_view path) {
    return path.starts_with(kDeviceStorage) &&
           (path.size() == kDeviceStorage.size() || path[kDeviceStorage.size()] == '/');
}

// write() may take only part of the bytes or be interrupted by a signal, so the loop drops what
// was taken and goes on with the rest.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string resourceRoot() {
    return resources().get();
}

void setResourceRoot(std::string_view folder) {
    resources().set(folder);
}

std::string profileFolder() {
    return profile().get();
}

void setProfileFolder(std::string_view folder) {
    profile().set(folder);
}

std::string writablePath() {
    const std::string folder = profileFolder();
    createFolder(folder);
    return folder + '/';
}

std::string fullPath(std::string_view path) {
    if (!path.starts_with('/')) return resourceRoot() + '/' + std::string(path);
    // The prefix is kept: "/sdcard/a" becomes "/sdcard/a" below the profile folder.
    if (isOnDeviceStorage(path)) return profileFolder() + std::string(path);
    return std::string(path);
}

std::string pathBeside(std::string_view name, std::string_view neighbour) {
    // Dots are folded: "../b.png" beside "x/y/a.plist" gives "x/b.png". An absolute name replaces
    // the folder altogether.
    return (fs::path(neighbour).parent_path() / name).lexically_normal().string();
}

bool exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(fullPath(path), ignored);
}

std::optional<std::string> read(std::string_view path) {
    const std::string file = fullPath(path);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails here as a short read. An empty file
    // gives an empty string, not nothing.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool createFolder(std::string_view path) {
    const std::string folder = fullPath(path);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // create_directories() also returns false when the folder was there already, so its result
    // cannot answer the question.
    return fs::is_directory(folder, ignored);
}

bool writeAtomically(std::string_view path, std::string_view bytes) {
    const std::string target = fullPath(path);
    createFolder(fs::path(target).parent_path().string());

    // The draft lies beside the target because rename() cannot cross file systems. mkostemp()
    // replaces the X's in place, so the string afterwards holds the real name.
    std::string draft = target + ".XXXXXX";
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    // The order matters: the bytes must be on disk before the rename makes them visible under the
    // target's name. The first step that fails stops the chain and leaves the old file in place.
    const bool written = file >= 0 && writeAll(file, bytes) && ::fsync(file) == 0 &&
                         std::rename(draft.c_str(), target.c_str()) == 0;
    // Saved at once, since close() and unlink() may change errno before the message is built.
    const int cause = errno;
    if (file >= 0) ::close(file);
    if (written) return true;

    if (file >= 0) ::unlink(draft.c_str());
    console::error("cannot write '" + target + "': " + std::strerror(cause));
    return false;
}

}  // namespace engine::files
