/*
 * Builds each data table out of parts from many sources and writes one JSON document per table.
 * The three readers turn their input into JSON values and hand them to merge, which grows the
 * table and notes where each member was first defined. Those origins name the earlier source when
 * two definitions clash. What plan writes is whatever has been merged by then, so it belongs after
 * the reading.
 */
#include "tools/bake/data/Tables.h"

#include "tools/bake/base/Formula.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/data/Json.h"

namespace bake {
namespace {

constexpr const char* kKeyColumn = "key";
constexpr const char* kValueColumn = "value";

/// One record of a table of rows. A heading is a field's name, optionally with `=` and its default.
Json::Value buildRecord(const std::vector<std::string>& headings, const std::vector<std::string>& cells,
                        const std::string& key) {
    // Each filled cell enters the scope under its field's name, so a later column can refer to an
    // earlier one but not the reverse.
    Scope scope;
    scope.set(kKeyColumn, key);
    Json::Value record(Json::objectValue);
    for (size_t column = 1; column < headings.size(); ++column) {
        const size_t equals = headings[column].find('=');
        const std::string field = trim(headings[column].substr(0, equals));
        std::string cell = column < cells.size() ? cells[column] : "";
        if (cell.empty() && equals != std::string::npos) cell = trim(headings[column].substr(equals + 1));
        if (cell.empty()) continue;

        cell = interpolate(cell, scope);
        scope.set(field, cell);
        // Under the headings `key | value`, the row `speed | 3` yields the bare value of `3`
        // instead of an object with one member.
        if (headings.size() == 2 && field == kValueColumn) return cellValue(cell);
        Json::Value* slot = &record;
        // The field `size.w` becomes member `w` of member `size`; jsoncpp creates the missing
        // levels on the way.
        for (const std::string& member : split(field, '.')) slot = &(*slot)[member];
        *slot = cellValue(cell);
    }
    return record;
}

/// The key itself, or what the heading `key=prefix_{key}` makes of it.
std::string recordName(const std::string& heading, const std::string& key) {
    const size_t equals = heading.find('=');
    if (equals == std::string::npos) return key;
    Scope scope;
    scope.set(kKeyColumn, key);
    return interpolate(heading.substr(equals + 1), scope);
}

Json::Value objectWith(const std::string& key, const Json::Value& value) {
    Json::Value object;
    object[key] = value;
    return object;
}

}  // namespace

void Tables::readJson(const SourceFile& file) {
    merge(file.stem(), parseJson(readFile(file.path)), file.relative.string());
}

void Tables::readRows(const SourceFile& file) {
    std::vector<std::string> headings;
    for (const SourceLine& line : file.lines()) {
        m_problems.guard(line.origin, [&] {
            const std::vector<std::string> cells = split(line.text, '|');
            // A later headings line replaces the earlier one, so one file can hold blocks with
            // different columns.
            if (cells.front().substr(0, cells.front().find('=')) == kKeyColumn) {
                headings = cells;
                return;
            }
            if (headings.empty()) throw std::runtime_error("the headings `key | ...` must come first");
            // Fewer cells are fine, as buildRecord takes the missing ones for empty and uses their
            // defaults.
            if (cells.size() > headings.size()) throw std::runtime_error("more cells than headings");
            for (const std::string& key : expandList(cells.front())) {
                const std::string name = recordName(headings.front(), key);
                merge(file.stem(), objectWith(name, buildRecord(headings, cells, key)), line.origin);
            }
        });
    }
}

void Tables::readTexts(const SourceFile& file, const std::string& table) {
    for (const SourceLine& line : file.lines()) {
        m_problems.guard(line.origin, [&] {
            const size_t equals = line.text.find('=');
            if (equals == std::string::npos) throw std::runtime_error("expected `key = text`");
            // Trimming comes first, so spaces inside the quotes stay part of the text.
            const std::string text = unquote(trim(line.text.substr(equals + 1)));
            merge(table, objectWith(trim(line.text.substr(0, equals)), text), line.origin);
        });
    }
}

void Tables::merge(const std::string& table, const Json::Value& part, const std::string& origin) {
    // A new table starts as an empty value of the part's type, so its first part takes the same
    // path as later ones.
    Json::Value& whole = m_tables.try_emplace(table, part.type()).first->second;
    const std::string& first = m_origins.try_emplace(table, origin).first->second;
    if (whole.isObject() && part.isObject()) {
        mergeMembers(whole, part, table, origin);
    } else if (whole.isArray() && part.isArray()) {
        for (const Json::Value& element : part) whole.append(element);
    } else {
        throw std::runtime_error("must be an object or an array, and the same as in " + first);
    }
}

void Tables::mergeMembers(Json::Value& into, const Json::Value& part, const std::string& path,
                          const std::string& origin) {
    for (const std::string& key : part.getMemberNames()) {
        const std::string member = path + "/" + key;
        const auto [first, isNew] = m_origins.try_emplace(member, origin);
        // A new object starts empty and the recursion fills it, which records an origin for each
        // nested member too.
        if (isNew) into[key] = part[key].isObject() ? Json::Value(Json::objectValue) : part[key];
        if (into[key].isObject() && part[key].isObject()) {
            mergeMembers(into[key], part[key], member, origin);
        } else if (!isNew) {
            // Even an equal value clashes: a second `items/oak/hp` throws, while a new
            // `items/oak/size` merges. Arrays below the top level do not grow, so they clash as
            // well.
            throw std::runtime_error(member + " is already defined in " + first->second);
        }
    }
}

void Tables::plan(OutputFolder& output) const {
    for (const auto& [name, table] : m_tables) {
        output.add("json/" + name + ".json", m_origins.at(name), writeJson(table));
    }
}

}  // namespace bake
