// A request's parameters, and their form as the query string of a URL.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

/// "id" holds the command. Parameters are sent in byte order of their keys.
using ParamMap = std::map<std::string, std::string>;

/// Joins key=value pairs. Only the bytes that would change the meaning of a URL are percent-encoded.
std::string buildQuery(const ParamMap& params, std::string_view separator = "&");

/// The parameters of a URL; nothing for a pair without "=", a broken escape or a key given twice.
std::optional<ParamMap> parseUrlQuery(std::string_view url);

}  // namespace protocol
