#include "Classes/gui/scene/SelectRole/SelectRoleForm.h"

#include "Classes/Keltra.h"
#include "Classes/gui/DesignStage.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/SelectRole/RoleItem.h"
#include "Classes/gui/widget/InputBox.h"
#include "Classes/login/LogoMgr.h"
#include "engine/base/Random.h"
#include "tarsex/tarsex_utils/Utf8.h"

namespace {

struct RoleKind {
    const char* descriptionKey;
    const char* nameList;
};

constexpr RoleKind kRoles[] = {
    {"item282", "westMaleName"},
    {"item283", "westMaleName"},
    {"item284", "westFemaleName"},
    {"item285", "westFemaleName"},
};

constexpr float kFirstPortraitX = 100;
constexpr float kPortraitPitch = 132;
constexpr int kFontSize = 22;
constexpr float kDescriptionWidth = 498;
constexpr char kIndent[] = "      ";
constexpr std::size_t kLongestNameBytes = 15;
/// The field takes as many as a name may have; names are typed in ASCII, a byte a character.
constexpr int kMostTypedCharacters = static_cast<int>(kLongestNameBytes);

std::string randomNamePart(const char* list) {
    const Json::Value& names = json::at(tables().roleName(), list);
    return json::asString(names, engine::Random::below(json::size(names)));
}

}  // namespace

bool SelectRoleForm::init() {
    if (!Form::init()) return false;
    // The quayside covers the window; the captains and their names stand on it as large as the boards.
    addImage(this, "datas/picture/ui/back_image/scene/scene_login1.jpg", onScreen(0, 0, ALIGN_CENTER).z(1));
    Widget* stage = place(addDesignStage(this), unplaced().z(1));

    addImage(stage, "login_juesebiaoti.png", at(stage, 0.12f, 0.94f).offset(-5, 8).z(1));
    buildPortraits(stage);
    addButton(stage, "login_fanhui.png", at(stage, 0.95f, 0.93f), this, &SelectRoleForm::onReturnClicked);
    buildNameRow(stage);
    select(0);
    return true;
}

void SelectRoleForm::buildPortraits(gui::Widget* stage) {
    for (int index = 0; index < kRoleCount; ++index) {
        const Placement place = at(stage, 0, 0.65f).offset(kFirstPortraitX + kPortraitPitch * index, 20);
        m_roleItems[index] = add<RoleItem>(stage, place, index);
        m_roleItems[index]->bindEvtClick(this, [this, index] { select(index); });
    }
    m_descriptionBoard =
        addImage(stage, "login_shengpingdi.png", at(stage, 0.1f, 0.1f).offset(-60, -10).anchor(kBottomLeft));
    m_description = addText(stage, "", {"", kFontSize, kDescriptionWidth},
                            at(stage, 0.1f, 0.5f).offset(-39, -40).anchor(kTopLeft));
    m_portrait = addImage(stage, "player1.png", at(stage, 0.8f, 0.48f).offset(10, 0).z(1));
}

void SelectRoleForm::buildNameRow(gui::Widget* stage) {
    m_nameBox = addInputBox(stage, "login_nichengshurukuang.png", kFontSize,
                            at(stage, 0.17f, 0.08f).offset(2, 0).exact());
    m_nameBox->setMaxLength(kMostTypedCharacters);
    // Wide letters: fifteen of them would run past the field.
    m_nameBox->setShrinksToFit(true);
    addButton(stage, "login_shaizi.png", at(stage, 0.34f, 0.08f).offset(0, -2), this,
              &SelectRoleForm::setRoleName);
    addButton(stage, "login_queding.png", at(stage, 0.49f, 0.07f).exact(), this,
              &SelectRoleForm::onStartClicked);
}

// The portraits, the captain and the description fill the window from the title down, so the tips stand in
// the sky under the title, above whichever of them reaches highest: the captain's hat.
engine::Rect SelectRoleForm::tipsStandAbove() const {
    engine::Rect highest = m_descriptionBoard->boundingBoxToScene();
    const auto raise = [&highest](const gui::Widget* held) {
        const engine::Rect box = held->boundingBoxToScene();
        if (box.maxY() > highest.maxY()) highest = box;
    };
    raise(m_portrait);
    for (const RoleItem* item : m_roleItems) raise(item);
    return highest;
}

std::string SelectRoleForm::getRoleDes(int index) {
    return index >= 0 && index < kRoleCount ? tr(kRoles[index].descriptionKey) : "";
}

void SelectRoleForm::select(int index) {
    m_selected = index;
    for (RoleItem* item : m_roleItems) item->setClick(item->getIndex() == index);
    m_description->setText(kIndent + getRoleDes(index));
    m_portrait->setPicture("player" + std::to_string(index + 1) + ".png");
    // A name that the player has typed is kept; a drawn one is drawn anew for the portrait's sex.
    const std::string shown = m_nameBox->getText();
    if (shown.empty() || shown == m_drawnName) setRoleName();
}

void SelectRoleForm::setRoleName() {
    const std::string first = randomNamePart("westFirstName");
    m_drawnName = first + randomNamePart(kRoles[m_selected].nameList);
    m_nameBox->setText(m_drawnName);
}

void SelectRoleForm::onStartClicked() {
    const std::string name = m_nameBox->getText();
    if (name.empty()) return;
    if (name.size() > kLongestNameBytes) return gui::showTipID("login05");
    if (!utils::isLawFulChar(name)) return gui::showTipID("login06");
    LogoMgr::instance()->newRoleLogin(m_selected + 1, name);
}

void SelectRoleForm::onReturnClicked() {
    Keltra::instance()->changeStatus(GBS_LOGO);
}
