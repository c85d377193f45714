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
    for (auto member = from.begin(); member != from.end(); ++member) into[member.name()] = *member;
}

bool contains(const Json::Value& array, const Json::Value& element) {
    return std::find(array.begin(), array.end(), element) != array.end();
}

std::string newId(Command& command) {
    Field<int> made(command.state()["idsMade"]);
    made += 1;
    return command.role().id + std::to_string(kFirstSerial + std::int64_t{made.get()});
}

std::int64_t serialOf(Command& command, const std::string& id) {
    const std::string& own = command.role().id;
    if (!id.starts_with(own)) return 0;
    std::int64_t serial = 0;
    const char* end = id.data() + id.size();
    const auto [stop, error] = std::from_chars(id.data() + own.size(), end, serial);
    return error == std::errc() && stop == end && serial > kFirstSerial ? serial - kFirstSerial : 0;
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
