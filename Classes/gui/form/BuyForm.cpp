/*
 * Loads its widgets from a layout, writes both prices into the text and turns button presses into
 * events for the opener. Both buying handlers end in the close handler, so the form goes away
 * whichever button is pressed.
 */
#include "Classes/gui/form/BuyForm.h"

#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"

namespace gui {

BuyForm::BuyForm(Root* root, int priceOne, int priceAll)
    : Form(root), m_priceOne(priceOne), m_priceAll(priceAll) {}

bool BuyForm::init() {
    Form::init();
    const UILayout elements = loadLayout(this, "buyform");
    // Without a layout there are no widgets to bind, so init() fails here.
    if (elements.empty()) return false;

    auto* tipLbl = elements.get<FontText>("tipLbl");
    // The layout's own text is the template: each tag gives way to its price, in green.
    setStyledText(tipLbl, tipLbl->getRawText(),
                  {{"*tag1*", {std::to_string(m_priceOne), "green_2"}},
                   {"*tag2*", {std::to_string(m_priceAll), "green_2"}}});
    elements.get<Button>("closeBtn")->bindEvtClick(this, &BuyForm::onCloseBtnClick);
    elements.get<Button>("buyAllBtn")->bindEvtClick(this, &BuyForm::onBuyAllBtnClick);
    elements.get<Button>("buyBtn")->bindEvtClick(this, &BuyForm::onBuyBtnClick);
    return true;
}

void BuyForm::onBuyBtnClick(BaseObject* sender, const vek::EventArg& arg) {
    // Fires before the dispose, while the form that owns the event is still in use.
    m_buyEvent.fire();
    onCloseBtnClick(sender, arg);
}

void BuyForm::onBuyAllBtnClick(BaseObject* sender, const vek::EventArg& arg) {
    m_buyAllEvent.fire();
    onCloseBtnClick(sender, arg);
}

void BuyForm::onCloseBtnClick(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    dispose();
}

}  // namespace gui
