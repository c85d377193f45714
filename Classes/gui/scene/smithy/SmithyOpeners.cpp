// The openers of the smithy's forms and of the strengthening form.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/smithy/ComposeForm.h"
#include "Classes/gui/scene/smithy/ConsolidateForm.h"
#include "Classes/gui/scene/smithy/StrengthForm.h"

// The forge places all its widgets from its layout file, so its openers differ only in what they choose.
ConsolidateForm* UIFactory::showConsolidateForm(const std::string& reelID) {
    ConsolidateForm* form = openForm<ConsolidateForm>();
    if (form && !reelID.empty()) form->setSelectItem(reelID);
    return form;
}

ConsolidateForm* UIFactory::createConsolidateForm() {
    return openForm<ConsolidateForm>();
}

ConsolidateForm* UIFactory::createConsolidateForm(const std::string& reelID, int slot,
                                                  const std::string& teammateID) {
    ConsolidateForm* form = openForm<ConsolidateForm>();
    if (form) form->setSelectItem(reelID, slot, teammateID);
    return form;
}

ComposeForm* UIFactory::createComposeForm(const std::string& itemID) {
    ComposeForm* form = openForm<ComposeForm>();
    if (form && !itemID.empty()) form->setSelectItem(itemID);
    return form;
}

StrengthForm* UIFactory::showStrengthForm() {
    return openForm<StrengthForm>();
}

StrengthForm* UIFactory::createStrengthForm(Teammate* selected) {
    StrengthForm* form = heldForm<StrengthForm>();
    if (!form) form = openForm<StrengthForm>();
    if (form && selected) form->setSelectTeammate(selected);
    return form;
}
