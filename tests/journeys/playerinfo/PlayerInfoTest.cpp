#include "Classes/gui/scene/playerinfo/PlayerInfoForm.h"
#include "Classes/gui/scene/playerinfo/PlayerOwnAdvItem.h"
#include "Classes/gui/scene/playerinfo/ShowPlayerInfoItem.h"
#include "Classes/login/Server.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

class PlayerInfoJourney : public HomeJourney {};

TEST_F(PlayerInfoJourney, Looks) {
    arrive(As::Veteran);
    tap(picture(Server::getRoleImg(thePlayer().queryInt("imgID"))));
    form<PlayerInfoForm>();
    wait(1);
    shot("own");
}

}  // namespace
