// The owner of the tips and of the timed notices, which are drawn above every scene. It is destroyed when
// the player logs out.
#pragma once

#include <json/forwards.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "Classes/gui/NoticeInfo.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/common/FontStyle.h"
#include "tarsex/tarsex_utils/BaseObject.h"
#include "tarsex/tarsex_utils/Singleton.h"

namespace engine {
class Node;
}

class Notice;
class TipBox;

class TipManager : public vek::Singleton<TipManager, BaseObject> {
public:
    TipManager();
    ~TipManager() override;

    /// Queues a tip, whose text the caller may still style; `unasked` for news that the player did not ask
    /// for, which may wait for room. Screens ask through gui::showTip and gui::showNewsID.
    TipBox* pushTip(const std::string& text, const FontStyleMap& styles = {}, bool unasked = false);
    /// Queues the notices of an array that the server sent.
    void pushNoticeByServer(const Json::Value& list);

    /// Oldest first.
    const std::vector<engine::Ptr<TipBox>>& shownTips() const { return m_shownTips; }
    const std::vector<NoticeInfo>& notices() const { return m_notices; }

    bool m_waitForAlerts = true;   ///< tips wait until no message box is left
    bool m_noticeEnabled = false;  ///< while false, notices collect unseen

private:
    void beginShowTip();
    /// As the animations count it: a board that slides in over a slow frame is not yet in when a frame's time
    /// would say so.
    void countTime(float seconds) {
        m_secondsSinceArranged += std::min(seconds, engine::kLongestAnimationStep);
    }
    bool mustWait() const;
    /// Whether a box stands on the screen, not only waits in the queue for its turn.
    bool boxShows() const;
    /// Places the queued tips that may come now: none that would push away a tip not yet read.
    void placeWaitingTips();
    bool pushesAwayUnread() const;
    void placeTip(TipBox* tip);
    void arrange();
    /// The stack's heights above the newest tip, in the tip layer's points, the oldest first.
    std::vector<float> stackHeights() const;
    /// The oldest tip, news that has not been read, goes back to the head of the queue, to come once the tips
    /// after it have gone; `heightsBefore` loses its entry.
    void stepAside(std::vector<float>& heightsBefore);
    /// While a box shows, the tips that have not stayed their moment go back to the head of the queue, to
    /// come once the queue has emptied.
    void holdBackTips();
    void placeTipLine(engine::Vec2 line);
    void popTip(engine::Node* tip);

    void pushNoticeByConfig();
    void beginShowNotice();

    engine::Ptr<engine::Node> m_tipLayer;
    engine::Node* m_tipLine;  ///< where the tips stand, on the tip layer
    Notice* m_noticeBar;
    std::deque<engine::Ptr<TipBox>> m_pendingTips;
    /// What queued tips wait for, once a shown one has held them back.
    enum class Waiting { forNothing, forTheOlderToBeRead, forTheOlderToGo } m_waiting = Waiting::forNothing;
    std::vector<engine::Ptr<TipBox>> m_shownTips;
    float m_secondsSinceArranged = 0;
    engine::Vec2 m_lineAt;  ///< where the stack stood in the last frame, in the window's points
    std::vector<NoticeInfo> m_notices;
};
