// Small settings that outlive the process, kept in one file of the profile folder.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Every change is written at once, atomically. A damaged file is logged and read as empty.
class KeyValueStore {
public:
    // The store of the current profile folder.
    static KeyValueStore& instance();

    explicit KeyValueStore(std::string path);

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    // The value may hold any bytes.
    void setString(std::string_view key, std::string_view value);

    // Writes what an earlier failure left unwritten; true when the file is up to date.
    bool flush();

private:
    void load();

    std::string m_path;
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_unwritten = false;
};

}  // namespace engine
