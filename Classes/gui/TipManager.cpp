#include "Classes/gui/TipManager.h"

#include <algorithm>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/Notice.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TipBox.h"
#include "Classes/gui/form/DialogForm.h"
#include "engine/base/Clock.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"

using engine::Director;

namespace {

constexpr Placement kTipLayer = onScreen(0, -130, ALIGN_TOP_CENTER);
constexpr float kNoticeBarY = 40;
/// The newest tip is centred on this share of the window's height from its bottom: below the title, the tabs
/// and the headings at the top of a form, clear of a message box in the middle, and above the buttons along
/// the bottom edge. An older tip rises above it.
constexpr float kTipLineHeight = 0.25f;
// A new tip waits this long for each older one to rise out of its way.
constexpr float kTipDelay = 0.2f;
/// Between the plates of a tip and the newer one below it.
constexpr float kTipGap = 4;
constexpr float kNoticeCheckSeconds = 3;

}  // namespace

TipManager::TipManager()
    : m_tipLayer(engine::make<engine::Node>()),
      m_tipLine(engine::create<engine::Node>()),
      m_noticeBar(engine::create<Notice>()) {
    place(m_tipLayer.get(), kTipLayer);
    m_noticeBar->setScaleX(windowScaleX());
    attach(m_tipLayer, m_noticeBar, at(-m_tipLayer->getPositionX(), kNoticeBarY).exact());
    m_tipLayer->addChild(m_tipLine);
    placeTipLine({engine::winSize().width / 2, engine::winSize().height * kTipLineHeight});
    Director::instance().setOverlay(m_tipLayer);
    Director::instance().scheduler().schedule({this, &TipManager::keepClearOfForms});

    pushNoticeByConfig();
    Director::instance().scheduler().schedule({this, &TipManager::beginShowNotice}, kNoticeCheckSeconds);
    listen(GBE_ALERT_QUEUE_EMPTY, &TipManager::beginShowTip);
}

TipManager::~TipManager() {
    m_tipLayer->cleanup();
    Director::instance().setOverlay(nullptr);
}

// Tips

TipBox* TipManager::pushTip(const std::string& text, const FontStyleMap& styles) {
    m_pendingTips.push_back(engine::make<TipBox>(text, styles));
    // On the next frame, so that the tips of one reply are placed together, behind any box that it raises.
    Director::instance().scheduler().scheduleOnce({this, &TipManager::beginShowTip}, 0);
    return m_pendingTips.back();
}

void TipManager::beginShowTip() {
    if (mustWait()) return;
    for (TipBox* tip : std::exchange(m_pendingTips, {})) placeTip(tip);
}

bool TipManager::mustWait() const {
    const AlertDialogManager* dialogs = AlertDialogManager::existingInstance();
    return m_waitForAlerts && dialogs && (dialogs->size() > 0 || dialogs->isHolding());
}

void TipManager::placeTip(TipBox* tip) {
    tip->fitWidth(m_tipWidth);
    float delay = kTipDelay * m_shownTips.size();
    for (TipBox* older : std::vector(m_shownTips)) {
        const float clear = (older->bandHeight() + tip->bandHeight()) / 2 + kTipGap;
        if (!older->moveUp(clear)) {
            popTip(older);
        } else {
            // A tip of several lines, as one narrowed to a column, has further to rise.
            delay = std::max(delay, older->secondsToRise());
        }
    }
    m_tipLine->addChild(tip);
    tip->show(delay, {this, &TipManager::popTip});
    m_shownTips.emplace_back(tip);
}

// A form may hold lines across the window's lower part that tips would cover, as a story dialogue's box or a
// card's rows: while it shows, the tips stand above them. A form that leaves no such band clear gives a
// column of its own, and the tips stand in it, narrowed to it, at their height or above its foot.
void TipManager::keepClearOfForms() {
    engine::Vec2 line{engine::winSize().width / 2, engine::winSize().height * kTipLineHeight};
    float width = 0;
    if (const gui::Root* root = gui::Desktop::currentRoot()) {
        const float newest =
            m_shownTips.empty() ? 0 : m_shownTips.back()->bandHeight() * m_tipLayer->getScale();
        for (const gui::Form* form : root->forms()) {
            const auto* dialogue = dynamic_cast<const DialogForm*>(form);
            const auto* keeper = form->isVisible() ? dynamic_cast<const KeepsTipsClear*>(form) : nullptr;
            const engine::Rect column = keeper ? keeper->tipsStandIn() : engine::Rect{};
            if (column.size.width > 0 && column.size.height > 0) {
                line = {column.centre().x, std::max(line.y, column.minY() + kTipGap + newest / 2)};
                width = column.size.width;
            }
            const engine::Rect box = dialogue ? dialogue->shownBox()
                                     : keeper ? keeper->tipsStandAbove()
                                              : engine::Rect{};
            if (box.size.height > 0) line.y = std::max(line.y, box.maxY() + kTipGap + newest / 2);
        }
    }
    m_tipWidth = width / m_tipLayer->getScale();
    for (TipBox* tip : m_shownTips) tip->fitWidth(m_tipWidth);
    placeTipLine(line);
}

void TipManager::placeTipLine(engine::Vec2 line) {
    place(m_tipLine, at((line - m_tipLayer->getPosition()) * (1 / m_tipLayer->getScale())).exact());
}

void TipManager::popTip(engine::Node* tip) {
    tip->removeFromParent();
    std::erase(m_shownTips, tip);
}

// Notices

void TipManager::pushNoticeByConfig() {
    const Json::Value& table = tables().notice();
    for (int i = 0; i < json::size(table); ++i)
        m_notices.push_back(NoticeInfo::fromTable(json::at(table, i)));
}

void TipManager::pushNoticeByServer(const Json::Value& list) {
    for (const Json::Value& record : list) m_notices.push_back(NoticeInfo::fromServer(record));
}

void TipManager::beginShowNotice() {
    if (!m_noticeEnabled) return;
    const std::time_t now = engine::Clock::wallSeconds();
    for (NoticeInfo& notice : std::exchange(m_notices, {})) {
        const bool due = notice.isDue(now);
        if (due) m_noticeBar->scroll(notice);
        if (!due || notice.planRepeat(now)) m_notices.push_back(std::move(notice));
    }
}
