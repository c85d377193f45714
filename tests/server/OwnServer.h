// The server that runs inside the game, which answers only the requests that carry its key, with its player
// logged in.
#pragma once

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "protocol/Codes.h"
#include "server/LocalServer.h"
#include "tests/server/Caller.h"

namespace server {

class OwnServerTest : public testing::Test {
protected:
    OwnServerTest() {
        server.listen();
        anne.loginUrl = server.loginUrl();
        anne.serverKey = server.requestKey();
        EXPECT_EQ(anne.enter("Anne", 0, "Anne")["roleState"], protocol::ROLE_LOGGED_IN);
    }

    LocalServer server{{.dataFolder = engine::files::fullPath("datas"), .seed = 1, .requestKey = "k3y"}};
    Caller anne{""};
};

}  // namespace server
