#include "Classes/gui/scene/sailing/SeaPointGrid.h"

#include <algorithm>

#include "Classes/entity/Dock/SailPoint.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr float kFadeSeconds = 1;

struct Border {
    const char* picture;
    Vec2 anchor;  ///< Also the place on the cell, before the offset.
    Vec2 offset;
};

/// By SEAPOINT_EDGE.
constexpr Border kBorders[] = {
    {nullptr, {}, {}},
    {"quest_zuobian.png", kBottomLeft, {0, -5}},
    {"quest_zuoxiabian.png", kBottomLeft, {0, -12}},
    {"quest_zuobian.png", kBottomRight, {-1, -5}},
    {"quest_zhongbian.png", kBottom, {0, -12}},
    {"quest_xiasanbian.png", kBottom, {0, -10}},
};

struct EventLook {
    std::string_view picture;
    float rise = 0;  ///< of the picture's middle over the cell's
    const char* animation = nullptr;
};

/// The whirlpool at an area's end stands on its foot, below the picture's middle: raised by this much, the
/// whirlpool's own middle is the cell's, where the player ends a course on it.
constexpr float kWhirlpoolRise = 18;

constexpr EventLook kEventLooks[] = {
    {"event_haidaoboss.png", 10},
    {"event_dao.png", 15},
    {"event_dao_huoshan.png", 15},
    {"event_dao_bing.png", 15},
    {"event_dao_jiao.png", 15},
    {"event_feng.png", 15},
    {"event_wenhao1.png", 50, "event_wenhao"},
    {"event_chuansong1.png", kWhirlpoolRise, "event_chuansong"},
};

EventLook lookOf(std::string_view picture) {
    const auto* look = std::ranges::find(kEventLooks, picture, &EventLook::picture);
    return look == std::end(kEventLooks) ? EventLook{picture} : *look;
}

const char* pictureOf(SAILPOSSTATE state) {
    switch (state) {
        case SAILPOS_PASSED: return "quest_huidi.png";
        case SAILPOS_REACHABLE: return "quest_lvdi.png";
        case SAILPOS_UNREACHABLE: return "quest_hongdi.png";
        case SAILPOS_LIGHT: return "quest_faguang.png";
        default: return SeaPointGrid::kPlainPicture;
    }
}

}  // namespace

bool SeaPointGrid::init() {
    Image::init();
    if (const auto& [picture, anchor, offset] = kBorders[m_edge]; picture) {
        addImage(this, picture, at(this, anchor.x, anchor.y).offset(offset.x, offset.y).anchor(anchor))
            ->setFlipX(m_edge == SEAPOINT_EDGE_RIGHT);
    }
    return true;
}

int SeaPointGrid::getEventImgZorder() const {
    return HexGrid::eventZOrder(m_point->m_y);
}

void SeaPointGrid::setImage(const std::string& name) {
    if (name == m_eventImgName) return;
    m_eventImgName = name;
    // A new picture gets a new image, since the last one's animation would paint over it.
    if (Widget* old = std::exchange(m_eventImg, nullptr)) old->removeFromParent();
    if (name.empty()) return;

    const EventLook look = lookOf(name);
    const Vec2 inWorld = convertToWorldSpace(getContentSize().centre() + Vec2{0, look.rise});
    m_eventImg = attach(getParent(), createInst<gui::Image>(getRoot(), utils::getSpriteFrame(name)),
                        at(getParent()->convertToNodeSpace(inWorld)).z(getEventImgZorder()));
    if (look.animation) m_eventImg->runAction(act::repeatForever(animations().getAnimate(look.animation)));
}

void SeaPointGrid::resetState() {
    setPicture(pictureOf(m_point->m_state));
    setImage(m_point->m_image);
}

void SeaPointGrid::setPassed() {
    setPicture(pictureOf(SAILPOS_PASSED));
    setImage(m_point->m_image);
}

void SeaPointGrid::imgFadeIn(engine::Callback<> onShown) {
    if (m_eventImg) m_eventImg->runAction(act::sequence(act::fadeIn(kFadeSeconds), act::call(onShown)));
}
