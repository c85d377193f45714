// The file has one line per entry: the key and the value, each in double quotes with backslash escapes.
#include "engine/io/KeyValueStore.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/base/Console.h"
#include "engine/io/Files.h"
#include "engine/io/Value.h"

namespace engine {

namespace {

// Starts with a slash because profileFolder() ends without one.
constexpr const char* kFileName = "/settings.txt";

}  // namespace

// Compares the path on every call. When the profile folder has changed, the same object is
// refilled from the new file, so references obtained earlier stay valid and see the new settings.
KeyValueStore& KeyValueStore::instance() {
    const std::string path = files::profileFolder() + kFileName;
    // Never destroyed, so that destructors that run at exit can still store values.
    static auto* store = new KeyValueStore(path);
    if (store->m_path != path) *store = KeyValueStore(path);
    return *store;
}

KeyValueStore::KeyValueStore(std::string path) : m_path(std::move(path)) {
    // A missing file is no error: the store just starts empty.
    if (files::exists(m_path)) load();
}

void KeyValueStore::load() {
    const auto contents = files::read(m_path);
    std::istringstream in(contents.value_or(""));
    const auto readQuoted = [&](std::string& text) {
        // The quote is checked first because std::quoted would otherwise accept a bare word.
        return (in >> std::ws).peek() == '"' && in >> std::quoted(text);
    };

    bool sound = contents.has_value();
    while (sound && !(in >> std::ws).eof()) {
        std::string key;
        // The left side runs first, so the key is complete before it creates its entry. If a key
        // occurs twice, the later value wins.
        sound = readQuoted(key) && readQuoted(m_values[key]);
    }
    if (sound) return;
    // Drops the entries read before the damage, so that no partial settings are used. The file
    // itself stays as it is until a later change is written.
    m_values.clear();
    console::error("settings file '" + m_path + "' is damaged");
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    // Values are stored as text and converted by Value. The fallback stands in only for an absent
    // key, not for a stored text of another kind; getInt() and getFloat() work the same way.
    return m_values.contains(key) ? Value(getString(key)).asBool() : fallback;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return m_values.contains(key) ? Value(getString(key)).asInt() : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    return m_values.contains(key) ? Value(getString(key)).asFloat() : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void KeyValueStore::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void KeyValueStore::setFloat(std::string_view key, float value) {
    char shortestExact[32];
    // to_chars() picks the shortest text that reads back as the same float, such as "0.1" for
    // 0.1f. It adds no terminating zero, hence the end pointer.
    setString(key, {shortestExact, std::to_chars(shortestExact, std::end(shortestExact), value).ptr});
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    // Storing an equal value does not touch the disk. A new key is written even when its value is
    // empty, which would equal the fresh entry.
    if (!added && entry->second == value) return;
    entry->second = value;
    m_unwritten = true;
    flush();
}

bool KeyValueStore::flush() {
    if (!m_unwritten) return true;
    std::ostringstream out;
    for (const auto& [key, value] : m_values) out << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    // On failure the flag stays set, so the next flush() writes the whole map again, including
    // changes made since.
    m_unwritten = !files::writeAtomically(m_path, out.str());
    return !m_unwritten;
}

}  // namespace engine
