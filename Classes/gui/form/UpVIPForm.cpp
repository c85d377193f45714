/*
 * Fills a layout loaded by name with the VIP level and a scrolling list of its offers, and sets a
 * turning light beside the emblem. The offers come from the level's "func" entries in the table,
 * one line each, in table order. A touch that ends on the form closes it.
 */
#include "Classes/gui/form/UpVIPForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/form/ReadyForm.h"
#include "Classes/gui/form/UpVIPItem.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr Size kListSize{320, 260};
constexpr float kListShift = 5;
constexpr int kLightZ = 100;

}  // namespace

bool UpVIPForm::init() {
    if (!Form::init()) return false;
    setEnable(true);
    const gui::UILayout layout = gui::loadLayout(this, "upVIP");
    auto* levelText = layout.get<FontText>("levelText");
    Widget* scrollBack = layout.get("scrollBack");
    const Widget* emblem = layout.get("Image");
    // These three are needed below, so a layout without one of them makes init() fail before
    // anything is filled in.
    if (!levelText || !scrollBack || !emblem) return false;

    levelText->setText(tr("vip17") + std::to_string(m_vipLevel));
    buildOffers(scrollBack);
    bindEvtTouchEnded(this, &UpVIPForm::onConfirmBtnClicked);

    animations().loadAnimations(ReadyForm::kAnimations);
    Widget* light = addImage(scrollBack, "sl5.png", beside(emblem, -50, -30).z(kLightZ));
    light->runAction(animations().getAnimate("win"));
    return true;
}

void UpVIPForm::buildOffers(Widget* scrollBack) {
    auto* list = add<gui::ScrollView>(scrollBack, centreOf(scrollBack).offset(kListShift, 2).z(1),
                                      kListSize.width, kListSize.height, /*lineCount=*/1);
    // The same 5 points that shift the list to the right are given here with the opposite sign;
    // keep the two in step.
    list->m_fOffsetX = -kListShift;
    std::vector<UpVIPItem*> lines;
    for (const Json::Value& offer : json::at(tables().vipMess(), m_vipLevel, "func")) {
        lines.push_back(createInst<UpVIPItem>(getRoot(), json::asString(offer)));
    }
    list->setItems(lines);
}

void UpVIPForm::onConfirmBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    dispose();
}
