// Played roles written straight into a server's database, so that a figure can be taken on a server that
// holds as many as a live one would.
#pragma once

#include <string>

namespace bench {

// Copies of the role `model`, `count` of them, each with an account, a name ("Crew" and a number) and a level
// of its own, spread over the levels that players reach. Throws `std::runtime_error` when the file cannot
// take them.
void storeRoles(const std::string& file, const std::string& model, int count);

}  // namespace bench
