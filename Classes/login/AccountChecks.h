// What an account name and a password must look like before they are sent. Lengths count bytes.
#pragma once

#include <optional>
#include <string>

inline constexpr int kLongestPassword = 16;

/// Each gives the message id of the first rule that is broken, or nothing.
std::optional<std::string> accountNameFault(const std::string& name);
std::optional<std::string> passwordFault(const std::string& password);

/// Whether every byte is a letter, a digit or one of "@", "_" and "."; or of a password, a letter or a digit.
bool hasNameCharacters(const std::string& name);
bool hasPasswordCharacters(const std::string& password);

/// Checks the name, the password and its repetition, and shows the first fault as a tip.
bool acceptAccount(const std::string& name, const std::string& password);
bool acceptAccount(const std::string& name, const std::string& password, const std::string& repeated);
