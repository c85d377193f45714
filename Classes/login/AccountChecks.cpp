#include "Classes/login/AccountChecks.h"

#include <algorithm>
#include <cctype>

#include "Classes/MessageBox.h"

namespace {

constexpr int kShortestName = 6;
constexpr int kLongestName = 30;
constexpr int kShortestPassword = 6;

}  // namespace

bool hasNameCharacters(const std::string& name) {
    return std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '@' || c == '_' || c == '.';
    });
}

bool hasPasswordCharacters(const std::string& password) {
    return std::ranges::all_of(password, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::optional<std::string> accountNameFault(const std::string& name) {
    if (name.find('@') == std::string::npos || name.find('.') == std::string::npos) return "login07";
    if (name.size() > kLongestName) return "login09";
    if (name.size() < kShortestName) return "login10";
    return std::nullopt;
}

std::optional<std::string> passwordFault(const std::string& password) {
    if (password.size() > kLongestPassword) return "login11";
    if (password.size() < kShortestPassword) return "login12";
    return std::nullopt;
}

bool acceptAccount(const std::string& name, const std::string& password) {
    return acceptAccount(name, password, password);
}

bool acceptAccount(const std::string& name, const std::string& password, const std::string& repeated) {
    std::optional<std::string> fault = accountNameFault(name);
    if (!fault) fault = passwordFault(password);
    if (!fault && repeated != password) fault = "login04";
    if (fault) gui::showTipID(*fault);
    return !fault;
}
