/*
 * Builds, merges and trims the JSON of records and replies, and makes ids and measures time for
 * them. `newId` writes a role's id followed by a serial number, and `serialOf` reads that back, so
 * the two must change together.
 */
#include "server/model/Document.h"

#include <algorithm>
#include <charconv>

#include "server/Command.h"

namespace server {
namespace {

constexpr int kFirstSerial = 100000;

}  // namespace

Json::Value object(std::initializer_list<Member> members) {
    Json::Value result(Json::objectValue);
    for (const auto& [key, value] : members) result[key] = value;
    return result;
}

void merge(Json::Value& into, const Json::Value& from) {
    // Only the top level is merged: a nested object in `into` is replaced whole.
    for (auto member = from.begin(); member != from.end(); ++member) into[member.name()] = *member;
}

bool contains(const Json::Value& array, const Json::Value& element) {
    return std::find(array.begin(), array.end(), element) != array.end();
}

void keepLast(Json::Value& array, Json::ArrayIndex most) {
    if (!array.isArray() || array.size() <= most) return;
    Json::Value kept(Json::arrayValue);
    // Of 5 elements with `most` 3, those at 2 to 4 stay, in their order. They can be moved out
    // because the old array is overwritten next.
    for (Json::ArrayIndex i = array.size() - most; i < array.size(); ++i) kept.append(std::move(array[i]));
    array = std::move(kept);
}

std::string newId(Command& command) {
    Field<int> made(command.state()["idsMade"]);
    made += 1;
    // The first id of a role "7" is "7100001". Starting past 100000 gives serials the same six
    // digits up to 999999, which keeps them in order as text.
    return command.role().id + std::to_string(kFirstSerial + std::int64_t{made.get()});
}

std::optional<std::int64_t> serialOf(const std::string& roleId, const std::string& id) {
    if (!id.starts_with(roleId)) return std::nullopt;
    const std::string_view digits = std::string_view(id).substr(roleId.size());
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // As `newId` writes it: in plain decimal, past the first serial.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.starts_with('0') ||
        number <= kFirstSerial) {
        return std::nullopt;
    }
    // For the role "7", "7100012" gives 12, while "7100000" and "7100012x" give nothing.
    return number - kFirstSerial;
}

int secondsUntil(const Command& command, std::int64_t time) {
    // Compared before the difference is taken, which a stored time far off could carry beyond 64 bits.
    return time <= command.nowSeconds() ? 0 : saturated(time - command.nowSeconds());
}

std::int64_t secondsSince(const Command& command, std::int64_t time) {
    // A time before the epoch counts from the epoch.
    return time >= command.nowSeconds() ? 0 : command.nowSeconds() - std::max<std::int64_t>(0, time);
}

}  // namespace server
