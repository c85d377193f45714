/*
 * Shows one piece of advice as a clickable picture and opens the screen that it points to. A
 * constant table pairs each link type with a picture, a feature key and an opening function. The
 * constructor, `init` and the click handler each look the entry up again through `adviceOf`, so
 * the choice follows the player's level at that moment.
 */
#include "Classes/gui/scene/MissionZone/battle/GotoItem.h"

#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"

namespace {

struct Advice {
    const char* picture;
    const char* feature;  ///< In the table of feature levels.
    void (*open)();
};

constexpr int kLastLevelWithoutTraining = 14;

constexpr Advice kShop{"battle_shibailiebiao3.png", "shop", [] { ui().showShopForm(SHOP_TYPE_WEAPON); }};
// Indexed by `LinkType`, so the entries must keep the order of the enum.
constexpr Advice kAdvice[GotoItem::LINK_COUNT] = {
    {"battle_shibailiebiao.png", "training", [] { ui().showTrainingForm(); }},
    {"battle_shibailiebiao1.png", "formation", [] { ui().showFormationForm(); }},
    {"battle_shibailiebiao2.png", "intensify", [] { ui().createStrengthForm(); }},
};

const Advice& adviceOf(GotoItem::LinkType link) {
    // At level 14 the training link still gives the shop; from 15 on it gives training.
    const bool tooYoung = link == GotoItem::LINK_TRAINING && thePlayer().level() <= kLastLevelWithoutTraining;
    return tooYoung ? kShop : kAdvice[link];
}

}  // namespace

GotoItem::GotoItem(gui::Root* root, LinkType linkType)
    : ImageEx(root, utils::getPicture(adviceOf(linkType).picture)), m_linkType(linkType) {}

bool GotoItem::init() {
    if (!ImageEx::init()) return false;
    bindEvtClick(this, &GotoItem::ItemClick);
    // The feature is that of the entry chosen, so for a low-level player the training link depends
    // on the shop being open.
    if (isFeatureClosed(adviceOf(m_linkType).feature)) setEnable(false);
    return true;
}

void GotoItem::ItemClick(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    desktop().popToRoot();
    adviceOf(m_linkType).open();
    AlertDialogManager::instance()->free();
}
