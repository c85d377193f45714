/*
 * Shows the one activity row and works out, from the hour and minute of the activity clock,
 * whether one of its two daily windows is open. init() builds the frame and both buttons, while
 * setItem() reads the times, adds the texts and starts the one-second timer that drives
 * updateTime(). Each tick then either counts down to the next window or treats the window as open,
 * where m_pass decides between the invitation and a disabled button. A tap sends the request, and
 * the reply event makes the row post "MsgState".
 */
#include "Classes/gui/scene/activity/ActionItem.h"

#include <algorithm>
#include <ctime>

#include "Classes/entity/Activities.h"
#include "Classes/gui/Screen.h"
#include "engine/base/NotificationCenter.h"

namespace {

constexpr Size kRowSize{906, 174};
constexpr float kLevelGap = 10;
constexpr char kEntry[] = "A_TZDMW";
/// A row's window counts as closed this many minutes before its end.
constexpr int kEarlyClose = 2;

// Read anew at each call; the player's activities must already exist, as the pointer is not
// checked.
Activities& activities() {
    return *thePlayer().m_activities;
}

}  // namespace

bool ActionItem::init() {
    setContentSize(kRowSize);
    m_bgImage = addPanel(this, "all_di3_", kCornerEdgeAndCentre, kRowSize, centreOf(this));
    addImage(m_bgImage, "pay_xian.png", at(m_bgImage, 0.21f, 0.5f));
    // Both buttons stand on the same spot, so code that shows one has to hide the other.
    m_enterBtn = addButton(m_bgImage, "activity_kaishitiaozhan.png", at(m_bgImage, 0.85f, 0.5f), this,
                           &ActionItem::onBtnClicked);
    m_rewardBtn = addButton(m_bgImage, "activity_lingqujiagnli.png", at(m_bgImage, 0.85f, 0.5f), this,
                            [] { activities().requestReward(); });
    m_headFrame = addImage(m_bgImage, "all_landi.png", at(m_bgImage, 0.06f, 0.5f).anchor(kLeft));
    showBtn();
    return true;
}

void ActionItem::setItem(const Json::Value&) {
    const Json::Value& entry = json::at(tables().activities(), kEntry);
    m_timeDes1 = json::asString(entry, "timeDes1");
    m_timeDes2 = json::asString(entry, "timeDes2");
    m_startTime1 = json::asInt(entry, "startTime1");
    m_startTime2 = json::asInt(entry, "startTime2");
    // The start times are whole hours but this length is in minutes: updateTime() multiplies only
    // the former by 60.
    m_lastTime = json::asInt(entry, "lastTime");

    auto* name = addText(m_bgImage, json::asString(entry, "name"), {"white_4", 26},
                         at(m_bgImage, 0.25f, 0.73f).anchor(kLeft));
    m_timeText = addText(m_bgImage, m_timeDes1, {"green_3", 24}, at(m_bgImage, 0.25f, 0.5f).anchor(kLeft));
    addText(m_bgImage, json::asString(entry, "level") + tr("action8"), {"white_4", 26},
            at(name->boundingBox().maxX() + kLevelGap, kRowSize.height * 0.73f).anchor(kLeft));
    m_stateText = addText(m_bgImage, "", {"yellow_1", 24}, at(m_bgImage, 0.25f, 0.27f).anchor(kLeft));
    // The boss's figure is larger than the frame, so it is shrunk to fit.
    auto* head = addImage(m_headFrame, json::asString(entry, "headIcon"), centreOf(m_headFrame));
    // One factor for both axes keeps the proportions, and the 1.0 keeps a picture smaller than the
    // frame from being enlarged.
    head->setScale(std::min(
        {1.0f, m_headFrame->getWidth() / head->getWidth(), m_headFrame->getHeight() / head->getHeight()}));
    head->onClick(this, [] { ui().showDevInfoFrom(); });

    // The timer starts here and not in init(), because updateTime() writes to texts that exist
    // only from this method on. The direct call fills the row without waiting for the first
    // second.
    schedule(&ActionItem::update, 1.0f);
    updateTime();
}

void ActionItem::updateTime() {
    const std::time_t clock = activities().m_sysTime;
    std::tm local{};
    localtime_r(&clock, &local);
    const int now = local.tm_hour * 60 + local.tm_min;
    const int first = m_startTime1 * 60;
    const int second = m_startTime2 * 60;
    // Whole minutes left in the current hour; the hour under way is taken off by the -1 or the 23
    // below. With a start at 12 and the clock at 10:20, the row shows 1 hour and 39 minutes.
    const int minutes = 59 - local.tm_min;
    int hours = 0;
    bool open = false;
    if (now < first) {
        m_timeText->setText(m_timeDes1);
        hours = m_startTime1 - local.tm_hour - 1;
    } else if (now < first + m_lastTime - kEarlyClose) {
        hours = m_startTime2 - local.tm_hour - 1;
        open = true;
    } else if (now < second) {
        m_timeText->setText(m_timeDes2);
        hours = m_startTime2 - local.tm_hour - 1;
    } else if (now < second + m_lastTime - kEarlyClose) {
        // The next window is tomorrow's first, hence 24 hours less the one under way: from 22:15
        // to a start at 12 gives 12 - 22 + 23 = 13 hours and 44 minutes.
        hours = m_startTime1 - local.tm_hour + 23;
        open = true;
    } else {
        m_timeText->setText(m_timeDes1);
        hours = m_startTime1 - local.tm_hour + 23;
    }

    // A countdown of 0 and 0 is the last minute before a start, such as 11:59 for 12, and is
    // already handled as open.
    if (!open && !(hours == 0 && minutes == 0)) {
        showCountdown(hours, minutes);
        m_enterBtn->setEnable(true);
        return showBtn();
    }
    if (!std::exchange(m_openShown, true)) {
        m_enterBtn->setVisible(true);
        m_rewardBtn->setVisible(false);
    }
    // Until m_pass is set the row invites the player in; afterwards the enter button is disabled
    // and the hours worked out above count down to the following window.
    if (!activities().m_pass) {
        m_enterBtn->setEnable(true);
        m_stateText->setText(tr("action9"));
    } else {
        showBtn();
        m_enterBtn->setEnable(false);
        showCountdown(hours, minutes);
    }
}

void ActionItem::showCountdown(int hours, int minutes) {
    setStyledText(m_stateText, tr("action7"),
                  {{"*tag1*", {std::to_string(hours), m_stateText->getKey()}},
                   {"*tag2*", {std::to_string(minutes), m_stateText->getKey()}}});
}

void ActionItem::showBtn() {
    const bool waiting = !activities().m_fail;
    m_enterBtn->setVisible(!waiting);
    m_rewardBtn->setVisible(waiting);
    if (waiting) m_rewardBtn->setEnable(true);
}

void ActionItem::onBtnClicked() {
    // Further taps before the reply send the request again but do not register the listener twice.
    // Listening comes before the request, so that the reply finds the row ready.
    if (!std::exchange(m_waiting, true)) listen(GBE_DEVILS_ACTIVITY, &ActionItem::onRequestDevAction);
    activities().requestDevilsAction();
}

// The shell has opened the demon lord's screen by now; the list that holds this row makes way for it.
void ActionItem::onRequestDevAction(const GBEventArg&) {
    // Without this, a reply to a request made elsewhere, such as by showActionInfoForm(), would
    // make the row post its message too. The next tap listens again.
    unlisten(GBE_DEVILS_ACTIVITY, &ActionItem::onRequestDevAction);
    m_waiting = false;
    engine::NotificationCenter::instance().post("MsgState", this);
}
