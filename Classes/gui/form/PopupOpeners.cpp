// The openers of the pop-ups that many screens share.
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/BuyForm.h"
#include "Classes/gui/form/ChargeConfirmForm.h"
#include "Classes/gui/form/MessageTips.h"
#include "Classes/gui/form/TreasureCompleteForm.h"

gui::BuyForm* UIFactory::showBuyForm(int priceOne, int priceAll) {
    return openForm<gui::BuyForm>(priceOne, priceAll);
}

ChargeConfirmForm* UIFactory::showChargeConfirmForm() {
    return openForm<ChargeConfirmForm>();
}

MessageTips* UIFactory::createMessageTips() {
    return openForm<MessageTips>();
}

// The form's init() already puts the reward's "itemList" into the player's bag, so a caller that
// also added those items would count them twice. The coins and money in `reward` are only
// displayed by the form.
TreasureCompleteForm* UIFactory::showTreasureCompleteForm(const std::string& seriesID,
                                                          const Json::Value& reward) {
    return openForm<TreasureCompleteForm>(seriesID, reward);
}
