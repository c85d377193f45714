// Building, searching and sorting the lists of records that the entities own.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tarsex/serializers/JsonAccess.h"

namespace records {

template <class Record>
using List = std::vector<std::unique_ptr<Record>>;

/// One record for each element of an array; `more` follows the element into each constructor.
template <class Record, class... More>
List<Record> build(const Json::Value& array, const More&... more) {
    List<Record> list;
    for (const Json::Value& element : array) list.push_back(std::make_unique<Record>(element, more...));
    return list;
}

/// Matches the records whose member `key` is this text.
inline auto having(const char* key, std::string value) {
    return [key, value = std::move(value)](const auto& record) { return record->queryStr(key) == value; };
}

/// Matches the records whose member `key` is this number.
inline auto having(const char* key, int value) {
    return [key, value](const auto& record) { return record->queryInt(key) == value; };
}

/// The first match, or null.
template <class Record, class Predicate>
Record* find(const List<Record>& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : found->get();
}

template <class Record, class Predicate>
int count(const List<Record>& list, Predicate matches) {
    return static_cast<int>(std::ranges::count_if(list, matches));
}

/// Takes a record out of the list and destroys it; a pointer to anything else changes nothing.
template <class Record>
void erase(List<Record>& list, const Record* record) {
    std::erase_if(list, [record](const auto& owned) { return owned.get() == record; });
}

/// Equal records keep their order, so that a list on the screen does not shuffle.
template <class Record, class Less>
void sort(List<Record>& list, Less less) {
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return less(*a, *b); });
}

/// The names of an object's members in text order; none for any other value.
inline std::vector<std::string> memberNames(const Json::Value& value) {
    return value.isObject() ? value.getMemberNames() : std::vector<std::string>();
}

/// For an object that maps ids to numbers: calls `visit(record, number)` for each id that the list holds.
template <class Record, class Visit>
void visitListed(const List<Record>& list, const char* idKey, const Json::Value& numbers, Visit visit) {
    for (const std::string& id : memberNames(numbers)) {
        if (Record* record = find(list, having(idKey, id))) visit(*record, json::asInt(numbers, id));
    }
}

/// Appends to an array, which replaces whatever else the server sent in its place.
inline void append(Json::Value& array, const Json::Value& element) {
    if (!array.isArray()) array = Json::Value(Json::arrayValue);
    array.append(element);
}

}  // namespace records
