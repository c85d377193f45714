/*
 * Builds the screen on which the player picks a game server, and hands the choice to the login.
 * init() lays out the panel first, because the grid and the top entry are then filled into widgets
 * that the layout made. A server tapped in the grid becomes the list's current one, while the
 * enter button takes the last server if there is one. Both ways pass through serverAssert() before
 * LogoMgr logs in, and the choice itself is kept in LogoMgr's list, as currentId.
 */
#include "Classes/gui/scene/Server/ServerForm.h"

#include "Classes/Keltra.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Server/ServerItem.h"
#include "Classes/gui/widget/EquipBar.h"
#include "Classes/gui/widget/LoginBackground.h"
#include "Classes/login/LogoMgr.h"
#include "tarsex/tarsex_gui/controls/Label.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"

namespace {

constexpr Size kPanelSize{792, 552};
constexpr Size kInnerFrameSize{760, 520};
constexpr Size kListFrameSize{712, 416};
constexpr Size kGridSize{700, 200};
constexpr int kServersInARow = 2;
constexpr Rect kSeparator{10, 0, 673, gui::kAutoSize};
constexpr float kPortraitScale = 0.703125f;

// The three lines of the top entry.
constexpr float kUpperLine = 0.65f;
constexpr float kMiddleLine = 0.6f;
constexpr float kLowerLine = 0.55f;
constexpr int kLabelFontSize = 22;
constexpr engine::Color3 kRoleColor{98, 54, 42};

ServerList& serverList() {
    return *LogoMgr::instance()->getServerList();
}

}  // namespace

bool ServerForm::init() {
    if (!Form::init()) return false;
    buildPanel();
    fillGrid();
    fillTopEntry();
    return true;
}

void ServerForm::buildPanel() {
    auto* stage = addLoginStage(this);
    auto* panel = m_panel = addPanel(stage, "all_di6_", kAllPieces, kPanelSize, centreOf(stage));
    addPanel(panel, "all_di7_", kHollowPieces, kInnerFrameSize, centreOf(panel));
    addPanel(panel, "all_di13_", kCornerAndCentre, kListFrameSize, at(panel, 0.5f, 0.43f));
    addImage(panel, "login_fwqbiaoti.png", at(panel, 0.22f, 0.88f).offset(-8, 0));
    addButton(panel, "login_queding.png", at(panel, 0.7f, 0.66f).offset(0, -15), this,
              &ServerForm::onEnterBtnClick);
    addButton(panel, "login_cha.png", at(panel, 0.95f, 0.93f).offset(3, 3).z(4), this,
              &ServerForm::onExitBtnClick);
    m_serverScroll = add<gui::ScrollView>(panel, at(panel, 0.5f, 0.2f).offset(0, 35), kGridSize.width,
                                          kGridSize.height, kServersInARow);
    m_recentImage = addImage(panel, "login_zuijin.png", at(panel, 0.1f, 0.76f).offset(-26, 0).anchor(kLeft));
    m_roleSlot = add<EquipBar>(panel, at(panel, 0.15f, 0.63f).z(1));
    add<gui::SpliceImageWith1>(panel, at(panel, 0.5f, 0.52f), "all_shengluexian.png", kSeparator);
    addImage(panel, "login_suoyou.png", at(panel, 0.17f, 0.47f).offset(-1, 0));
}

void ServerForm::fillGrid() {
    gui::Container::Items items;
    for (const auto& [listedId, entry] : serverList().servers) {
        const int id = entry->server.queryInt("id", 0);
        const int state = entry->server.queryInt("state");
        const bool recommended = id == serverList().recomId;
        // Only a new server's words depend on the recommendation: item325 if it is the recommended
        // one, item326 if not. The other states get theirs from getServerStateText(), and an
        // unknown one adds nothing to the name.
        const std::string stateText = state == protocol::SERVER_NEW ? tr(recommended ? "item325" : "item326")
                                                                    : getServerStateText(state);

        auto* picture =
            utils::getSpriteFrame(recommended ? "login_tuijianfwq.png" : "login_fuwuqiliebiao.png");
        auto* item =
            createInst<ServerItem>(getRoot(), picture, entry->server.queryStr("name") + stateText, id);
        // A server whose button could not be made is left out, and the rest still fill the grid.
        if (!item) continue;
        item->bindEvtClick(this, [this, item] { onServerItemClick(item->getServerId()); });
        items.emplace_back(item);
    }
    m_serverScroll->setItems(std::move(items));
}

void ServerForm::fillTopEntry() {
    const Server* last = serverList().getLastServer();
    // Without a last server the recommended one is named, under its own picture. Without either,
    // no name appears, but the slot still gets the picture and the text for a missing role.
    const Server* shown = last ? last : serverList().getRecomServer();
    if (!last) m_recentImage->setPicture("login_tuijian.png");
    if (shown) addLabel(shown->server.queryStr("name"), kUpperLine, engine::kGreen);

    if (last && last->hasRole()) return showRole(*last);
    m_roleSlot->setImage("login_wujuese.png", 0);
    addLabel(tr("login15"), kMiddleLine, kRoleColor);
}

void ServerForm::showRole(const Server& server) {
    m_roleSlot->setImage(Server::getRoleImg(server.role.queryInt("imgID")).c_str(), kPortraitScale);
    addLabel(server.role.queryStr("name"), kLowerLine, kRoleColor);
    addLabel("Lv." + server.role.queryStr("level"), kMiddleLine, kRoleColor);
}

gui::Label* ServerForm::addLabel(const std::string& text, float heightFraction, engine::Color3 color) {
    auto* label = add<gui::Label>(m_panel, at(m_panel, 0.23f, heightFraction).anchor(kBottomLeft).z(1), text,
                                  kLabelFontSize);
    label->setForeColor(color);
    return label;
}

std::string ServerForm::getServerStateText(int state) {
    switch (state) {
        case protocol::SERVER_NEW: return tr("login19");
        case protocol::SERVER_FULL: return tr("login20");
        case protocol::SERVER_CLOSED: return tr("login21");
        default: return {};
    }
}

// With no current server the answer is false and no tip appears. Full and closed servers are
// refused with a tip, and every other state, even one without a case here, lets the player in.
bool ServerForm::serverAssert() const {
    const Server* current = serverList().getCurrentServer();
    if (!current) return false;
    switch (current->server.queryInt("state")) {
        case protocol::SERVER_FULL: gui::showTipID("login24"); return false;
        case protocol::SERVER_CLOSED: gui::showTipID("login23"); return false;
        default: return true;
    }
}

void ServerForm::onServerItemClick(int serverId) {
    // The id is stored first, because serverAssert() asks the list for its current server.
    serverList().currentId = serverId;
    if (serverAssert()) LogoMgr::instance()->serverLogin();
}

void ServerForm::onEnterBtnClick() {
    if (!serverAssert()) return;
    if (const Server* last = serverList().getLastServer())
        serverList().currentId = last->server.queryInt("id", 0);
    LogoMgr::instance()->serverLogin();
}

void ServerForm::onExitBtnClick(BaseObject*, const vek::EventArg& arg) {
    Keltra& game = *Keltra::instance();
    if (game.getCurrentStatus() == GBS_LOGO) {
        // The form lies over the start screen.
        arg.handled = true;
        // The click is marked as handled before this, since the button that raised it goes with
        // the form.
        dispose();
        return;
    }
    // Away from the start screen, leaving means a change of the game's status: to the login in the
    // mode where a server is chosen, to the start screen in any other.
    game.changeStatus(LogoMgr::instance()->getLoginMode() == LogoMgr::LOGIN_CHOOSE_SERVER ? GBS_LOGIN
                                                                                          : GBS_LOGO);
}
