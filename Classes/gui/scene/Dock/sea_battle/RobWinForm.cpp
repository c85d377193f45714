#include "Classes/gui/scene/Dock/sea_battle/RobWinForm.h"

#include "Classes/entity/RewardText.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"

namespace {

constexpr float kPieceIconX = 80;
constexpr float kPieceNameX = 140;
/// Two lines of the name fit the room right of the icon.
constexpr float kPieceNameHeight = 64;

}  // namespace

// A wreck's guards leave experience and silver too, which stand in rows above the piece as any fight at sea
// tells them, so that the voyage's count on the way home adds up from what the boards showed. A piece robbed
// from another captain comes alone, and is shown large.
bool RobWinForm::init() {
    if (earnedExperience() || earnedSilver()) return PVEWinForm::init();
    if (!SeaWinForm::init()) return false;
    const std::optional<Prize> piece = prize();
    const float y = detailRowY(0, 1);
    addImage(m_detailBox, piece->picture, at(kPieceIconX, y));
    fitOnTwoLines(
        addText(m_detailBox, countedText(piece->name, 1), "brown_1", at(kPieceNameX, y).anchor(kLeft)),
        {detailRoomFrom(kPieceNameX), kPieceNameHeight});
    return true;
}

int RobWinForm::detailRows() const {
    return earnedExperience() || earnedSilver() ? PVEWinForm::detailRows() : kMostDetailRows;
}

std::optional<PVEWinForm::Prize> RobWinForm::prize() const {
    const std::string pieceId = json::asString(m_battleReply, "trID");
    const Json::Value& piece =
        json::at(tables().treasure(), TreasureList::getTreasureListId(pieceId), "extra", pieceId);
    return Prize{json::asString(piece, "iconPath"), json::asString(piece, "name")};
}
