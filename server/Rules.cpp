/*
 * Keeps two registries, rules by command name and hooks by moment. Constructing `Commands` and
 * `Hook` objects fills them, and `findRule` and `runHooks` read them without a lock, so
 * registration has to be over before threads share them.
 */
#include "server/Rules.h"

#include <map>
#include <stdexcept>

namespace server {
namespace {

using HooksInOrder = std::multimap<std::pair<int, std::string_view>, Rule>;

// Both are filled while the program starts, in no fixed order of files, so they are created on first use.
std::map<std::string, Rule>& commands() {
    static std::map<std::string, Rule> registered;
    return registered;
}

std::map<Moment, HooksInOrder>& hooks() {
    static std::map<Moment, HooksInOrder> registered;
    return registered;
}

}  // namespace

Commands::Commands(std::initializer_list<std::pair<const char*, Rule>> rules) {
    for (const auto& [name, rule] : rules) {
        // `emplace` leaves an existing entry alone and reports false. Thrown while a
        // namespace-scope object is constructed, the error ends the program at its start.
        if (!commands().emplace(name, rule).second) {
            throw std::logic_error(std::string("two rules answer the command ") + name);
        }
    }
}

Hook::Hook(Moment moment, Rule rule, int order, std::string_view file) {
    // The multimap keeps hooks of equal order and file, in the order they were added. The key
    // holds a view, so the file name must outlive the registry.
    hooks()[moment].emplace(std::pair(order, file), rule);
}

Rule findRule(const std::string& command) {
    const auto found = commands().find(command);
    return found == commands().end() ? nullptr : found->second;
}

void runHooks(Moment moment, Command& command) {
    const auto found = hooks().find(moment);
    if (found == hooks().end()) return;
    for (const auto& [order, rule] : found->second) rule(command);
}

}  // namespace server
