/*
 * Shows one treasure piece as a picture chosen from its id, either its icon or the unknown mark.
 * Both setters end in `showPiece`, which stores the id and decides visibility, so the id and the
 * picture change together.
 */
#include "Classes/gui/scene/friends/TreasureBtn.h"

#include "Classes/entity/Treasure.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr char kUnknown[] = "showroom_wenhao.png";
constexpr float kPieceScale = 0.4f;

std::string iconOf(const std::string& pieceID) {
    return json::asString(tables().treasure(), TreasureList::getTreasureListId(pieceID), "extra", pieceID,
                          "iconPath");
}

}  // namespace

TreasureBtn::TreasureBtn(gui::Root* root) : Button(root, "main_baozangcao.png") {}

bool TreasureBtn::init() {
    Button::init();
    // Hidden because a new button has no piece id yet; `showPiece` reveals it.
    m_treasureImg = addImage(this, kUnknown, centreOf(this).z(1).hidden().scaled(kPieceScale));
    m_markerImg = addImage(this, "other_z1.png", centreOf(this).z(1).hidden());
    return true;
}

void TreasureBtn::showPiece(const std::string& pieceID, const std::string& picture) {
    m_pieceID = pieceID;
    m_treasureImg->setVisible(!pieceID.empty());
    if (!pieceID.empty()) m_treasureImg->setPicture(picture);
}

void TreasureBtn::setTreasureImgFrame(const std::string& pieceID) {
    showPiece(pieceID, iconOf(pieceID));
}

void TreasureBtn::setTreasureImg(const std::string& pieceID) {
    // The lookup can yield null, which counts as not owned. A completed set counts as owned even
    // where the piece's own count is 0.
    const Treasure* set =
        thePlayer().currentTreasureList().getTreasureFromList(TreasureList::getTreasureListId(pieceID));
    const bool owned = set && (set->queryInt("complete", 0) != 0 || set->getCount(pieceID) != 0);
    showPiece(pieceID, owned ? iconOf(pieceID) : kUnknown);
}
