// Which accounts the server keeps for good.
#include <gtest/gtest.h>

#include <vector>

#include "server/Accounts.h"
#include "server/Database.h"

namespace server {
namespace {

TEST(AccountsTest, OnlyTheNewestGuestsThatNeverPlayedAreKept) {
    Database database("");
    Accounts accounts(database);
    std::vector<Account> guests;
    for (int k = 0; k < 5; ++k) guests.push_back(accounts.create());
    const std::int32_t oldSession = accounts.openSession(guests[0]);
    accounts.setCredentials(guests[1], "anne@sea.org", "hash");
    database.execute("INSERT INTO roles (realm, account, name, state) VALUES (1, ?, 'Jack', '{}')",
                     guests[2].id);
    const auto platform = accounts.authenticateWithPlatform("mira", "token of mira");
    ASSERT_TRUE(platform);

    accounts.forgetUnusedGuests(1);
    // The oldest unused guests go with their sessions; a named one, one that made a role, the platform's and
    // the newest unused guest stay.
    EXPECT_FALSE(accounts.findByUid(guests[0].uid));
    EXPECT_FALSE(accounts.findBySession(oldSession));
    EXPECT_FALSE(accounts.findByUid(guests[3].uid));
    for (const int kept : {1, 2, 4}) EXPECT_TRUE(accounts.findByUid(guests[kept].uid)) << kept;
    EXPECT_TRUE(accounts.findByUid(platform->uid));
}

}  // namespace
}  // namespace server
