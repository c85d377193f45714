/*
 * Shows the sign-in calendar from what thePlayer() holds and fills it anew on each update: the
 * button, the row of DayRewardItem cells and the count of signed days. Taps only send a request;
 * the answer comes back as an event, whose handler calls update again or closes the form. Because
 * update rebuilds the row, it also works out the scroll position afresh, keeps it in m_moveIndex
 * and applies it a little later.
 */
#include "Classes/gui/scene/daily/DayRewardForm.h"

#include <algorithm>

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/daily/DayRewardItem.h"
#include "Classes/gui/widget/BorderSpark.h"
#include "engine/scene/ParticleSystem.h"
#include "tarsex/tarsex_gui/common/ExRoundBy.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr float kCellGap = 10;
// As wide as the cards that it shows at a time and the gaps round them, so that none shows cut at its ends.
constexpr Size kRowSize{kCellGap + DayRewardForm::kCellsInView * (RewardCell::kCellSize.width + kCellGap),
                        RewardCell::kCellSize.height};
constexpr float kScrollDelay = 0.5f;
// Marks the light among the button's children, so that repeated updates neither add a second one
// nor remove one that is not there.
constexpr int kOrbitTag = 520;
constexpr float kOrbitSeconds = 2;

}  // namespace

// Both handlers lead to update, which uses widgets that only init creates, so init has to run
// before either event arrives.
DayRewardForm::DayRewardForm(gui::Root* root) : WoodForm(root) {
    listen(GBE_SIGN_REWARD, &DayRewardForm::onGetRewardCB);
    listen(GBE_SIGNED_IN, &DayRewardForm::onSignInCB);
}

bool DayRewardForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("login_qiandao.png");
    m_elements = gui::loadLayout(m_board, "dayReward");
    gui::Widget* back = m_elements.get("BottomBack");
    m_scrollView = add<gui::ScrollView>(back, centreOf(back), kRowSize.width, kRowSize.height, 1);
    m_scrollView->m_iDirection = gui::SCROLL_HORIZONTAL;
    m_scrollView->m_fGapX = kCellGap;
    m_scrollView->m_fGapY = 0;
    m_elements.get<gui::Button>("codeBtn")->bindEvtClick(this, &DayRewardForm::onSignInBtnClick);
    update();
    return true;
}

// With 30 cells and index 28 collected last, the row goes to 26, so that cells 26 to 29 fill the
// view. With 3 cells the inner minimum is -1 at most, and the outer maximum brings it back to 0.
int DayRewardForm::scrollTarget(int lastCollected, int cellCount) {
    return std::max(0, std::min(lastCollected, cellCount - kCellsInView));
}

void DayRewardForm::update() {
    auto* signIn = m_elements.get<gui::Button>("codeBtn");
    signIn->setEnable(!thePlayer().queryBool("isSign"));
    // While the day's sign-in waits, a light circles the button.
    if (signIn->disabled) {
        if (signIn->getChildByTag(kOrbitTag)) signIn->removeChildByTag(kOrbitTag);
    } else if (!signIn->getChildByTag(kOrbitTag)) {
        const auto [width, height] = signIn->getContentSize();
        // The light starts at the middle of the top edge and orbits the button's centre, so its
        // radius is half the height; z -1 puts it behind the button.
        auto* light = attach(signIn, engine::create<engine::ParticleSystem>("datas/particle/effect_8.plist"),
                             at(width / 2, height).z(-1));
        light->setTag(kOrbitTag);
        light->setPositionType(engine::ParticleSystem::PositionType::Relative);
        light->runAction(
            act::repeatForever(gui::ExRoundBy::create(kOrbitSeconds, {width / 2, height / 2}, true)));
    }

    m_scrollView->clear();
    std::vector<DayRewardItem*> cells;
    int lastCollected = 0;
    for (const std::string& key : tables().dayReward().getMemberNames()) {
        auto* cell = cells.emplace_back(createInst<DayRewardItem>(getRoot()));
        // The key is captured by copy, because the list that it refers to is gone once the loop
        // ends, while the handler lives on with the cell.
        cell->getButton()->bindEvtClick(this, [key] { thePlayer().sendGetSignReward(key); });
        cell->setItem(key);
        const int index = static_cast<int>(cells.size()) - 1;
        if (index > 0 && thePlayer().getRewardState(key) == DayRewardItem::kCollected) lastCollected = index;
    }
    if (!cells.empty()) {
        m_scrollView->setItems(cells);
        cells.back()->setEndVisible(false);
    }
    // Comes after setItems, so that itemNum counts the new cells. With an empty table the result
    // is 0.
    m_moveIndex = scrollTarget(lastCollected, m_scrollView->itemNum());

    m_elements.get<FontText>("dayNum")->setText(std::to_string(thePlayer().queryInt("signCount", 0)) +
                                                tr("item381"));
    if (cells.empty()) return;
    // The delayed call reads m_moveIndex when it fires, not now, so if update runs again within
    // the half second, both calls scroll to the newer target.
    auto* carrier = add<gui::Widget>(this, unplaced().z(100));
    carrier->runAction(act::sequence(act::delay(kScrollDelay), act::call(this, &DayRewardForm::onmoveItem)));
}

void DayRewardForm::onSignInBtnClick() {
    thePlayer().sendSignIn();
}

void DayRewardForm::onmoveItem() {
    m_scrollView->moveToItem(m_moveIndex);
}

void DayRewardForm::onSignInCB(const GBEventArg& arg) {
    if (arg.as<int>() == 0) gui::showTipID("login31");
    update();
}

void DayRewardForm::onGetRewardCB(const GBEventArg& arg) {
    if (arg.as<int>() != 0) {
        update();
        gui::showTipID("quest01");
        return;
    }
    // The form gives itself up here, so nothing after this call may touch a member; the tip needs
    // none.
    getRoot()->deleteForm(this);
    gui::showTipID("login31");
}

engine::Rect DayRewardForm::tipsStandAbove() const {
    return RewardCell::firstButtonBox(*m_scrollView);
}
