/*
 * Asks for a ship's name, checks it and orders the ship from the current dock. The order is
 * answered by an event: onBuildShipSuccess() keeps the ship, plays the exit action, and NextStep()
 * then replaces the root scene with her deployment. Leaving by the exit button plays the same
 * action but ends in Exit(), which goes back to the choice of ship.
 */
#include "Classes/gui/scene/shipyard/ShipNameForm.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shipyard/ShipyardScenes.h"
#include "Classes/gui/widget/InputBox.h"
#include "engine/base/Random.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

namespace {

constexpr char kBackground[] = "datas/picture/ui/back_image/scene/scene_chuanwu.jpg";
constexpr Size kBoardSize{436, 294};
constexpr int kChainLength = 100;
constexpr int kChainInset = 30;
constexpr Size kPanelSize{396, 160};
constexpr Vec2 kHintPlace{86, 186};
constexpr Vec2 kPromptPlace{106, 186};
constexpr float kRuleY = 100;
constexpr float kFinishY = 35;
constexpr float kNameBoxLeft = 137;
constexpr float kNameBoxY = 138;
constexpr int kTextSize = 20;
constexpr char kWarningStyle[] = "red_1";

Dock& dock() {
    return thePlayer().currentDock();
}

// Strips blanks from both ends: "  ab " has its first other character at 2 and its last at 3,
// which leaves 2 characters, "ab". A text of blanks alone becomes empty, which the name check
// relies on.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// Counts over UTF-8 bytes: "ab" followed by one three-byte character is 1 + 1 + 2 = 4 columns.
int nameWidth(const std::string& text) {
    int width = 0;
    for (const unsigned char byte : text) {
        if (byte < 0x80) {
            width += 1;
        } else if ((byte & 0xC0) == 0xC0) {
            width += 2;  // a lead byte; the bytes that continue it count nothing
        }
    }
    return width;
}

std::string ShipNameForm::defaultName() {
    const Json::Value& names = json::at(tables().shipName(), "shipFirstName");
    // With no first names in the table there is nothing to draw from, so the common ending stands
    // alone.
    if (json::size(names) == 0) return tr("item380");
    return json::asString(names, engine::Random::below(json::size(names))) + tr("item380");
}

ShipNameForm::ShipNameForm(gui::Root* root, int type)
    : ChainWoodForm(root, kBoardSize, kChainLength, kChainInset), m_type(type) {}

bool ShipNameForm::init() {
    if (!ChainWoodForm::init()) return false;
    // Assigns the base part of m_parts alone; the fields that Parts adds are filled one by one
    // below.
    static_cast<FrameParts&>(m_parts) = frameParts();
    m_parts.backImage = addImage(this, kBackground, unplaced().z(-1));
    m_parts.shipImage = addImage(this, json::asString(tables().shipType(), std::to_string(m_type), "picPath"),
                                 unplaced().z(-1));
    const Size board = m_board->getContentSize();
    m_parts.namePanel = addPanel(m_board, "all_di3_", kCornerEdgeAndCentre, kPanelSize,
                                 at(static_cast<int>(board.width / 2), static_cast<int>(board.height / 2)));
    setTitleImg("shipyard_mingmingbiaoti.png");
    // Read after setTitleImg(), so that the layout gets the title picture as it is by then.
    m_parts.titleImg = m_titleImg;
    m_parts.hintIcon = addImage(m_board, "login_tishi.png", at(kHintPlace).z(1));
    addText(m_board, tr("item145"), {"white_1", kTextSize}, at(kPromptPlace).anchor(kLeft).z(1));
    m_ruleText = addText(m_board, tr("item146"), {"green_1", kTextSize},
                         at(static_cast<int>(board.width / 2), kRuleY).z(1));
    m_parts.finishBtn = addButton(m_board, "shipyard_wancheng.png", at(board.width / 2, kFinishY).z(1), this,
                                  &ShipNameForm::onNextStepBtnClicked);
    m_nameBox = addInputBox(m_board, "shipyard_shurukuang.png", kTextSize,
                            at(board.width / 2 - kNameBoxLeft, kNameBoxY).anchor(kLeft).z(2));
    m_nameBox->setText(defaultName());
    m_nameBox->setMaxLength(kMostTyped);
    listen(GBE_SHIP_BUILT, &ShipNameForm::onBuildShipSuccess);
    return true;
}

void ShipNameForm::onNextStepBtnClicked() {
    const std::string name = trimmed(m_nameBox->getText());
    // Ten columns still pass, for instance five characters of two columns each; eleven ASCII
    // letters do not. A name too long also turns the rule line into a red warning.
    if (nameWidth(name) > kMostColumns) {
        m_ruleText->setKey(kWarningStyle);
        m_ruleText->setText(tr("item293"));
        return gui::showTipID("ship09");
    }
    if (name.empty()) return gui::showTipID("ship10");
    // The trimmed name is compared, so blanks around a name already taken do not make it a new
    // one.
    if (dock().hasShipName(name)) return gui::showTipID("ship33");
    // The form stays open here; it closes when GBE_SHIP_BUILT arrives.
    dock().buildShip(m_type, name);
}

void ShipNameForm::onBuildShipSuccess(const GBEventArg& arg) {
    // Kept in a watch because NextStep() runs later, after the exit action; if the ship is gone by
    // then, the scene is not changed and just the tip appears.
    m_builtShip = arg.as<Ship*>();
    ExitWithAction({this, &ShipNameForm::NextStep});
}

void ShipNameForm::NextStep() {
    if (m_builtShip) desktop().replaceRoot(engine::create<ShipdeployScene>(m_builtShip.get()));
    gui::showTipID("ship08");
}

void ShipNameForm::onExitBtnClicked(BaseObject*, const vek::EventArg&) {
    ExitWithAction({this, &ShipNameForm::Exit});
}

void ShipNameForm::Exit() {
    // The form is disposed of before the build form opens, so the two do not stand together.
    dispose();
    ui().showBuildShipForm();
}
