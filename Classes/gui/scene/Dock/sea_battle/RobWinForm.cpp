#include "Classes/gui/scene/Dock/sea_battle/RobWinForm.h"

#include "Classes/entity/RewardText.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "Classes/gui/battle/BattleExit.h"

namespace {

constexpr float kPieceIconX = 80;
constexpr float kPieceNameX = 140;
/// Two lines of the name fit the room right of the icon.
constexpr float kPieceNameHeight = 64;

}  // namespace

bool RobWinForm::init() {
    if (!SeaWinForm::init()) return false;
    const std::string pieceId = json::asString(m_battleReply, "trID");
    const Json::Value& piece =
        json::at(tables().treasure(), TreasureList::getTreasureListId(pieceId), "extra", pieceId);
    const float y = detailRowY(0, 1);
    addImage(m_detailBox, json::asString(piece, "iconPath"), at(kPieceIconX, y));
    fitOnTwoLines(addText(m_detailBox, countedText(json::asString(piece, "name"), 1), "brown_1",
                          at(kPieceNameX, y).anchor(kLeft)),
                  {detailRoomFrom(kPieceNameX), kPieceNameHeight});
    return true;
}

void RobWinForm::confirm() {
    battle::leave();
}
