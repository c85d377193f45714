// The openers of the smithy's forms and of the strengthening form.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/smithy/ComposeForm.h"
#include "Classes/gui/scene/smithy/ConsolidateForm.h"
#include "Classes/gui/scene/smithy/StrengthForm.h"

// The forge places all its widgets from its layout file, so both of its openers are alike.
ConsolidateForm* UIFactory::showConsolidateForm() {
    return openForm<ConsolidateForm>();
}

ConsolidateForm* UIFactory::createConsolidateForm() {
    return openForm<ConsolidateForm>();
}

ComposeForm* UIFactory::createComposeForm() {
    return openForm<ComposeForm>();
}

StrengthForm* UIFactory::showStrengthForm() {
    return openForm<StrengthForm>();
}
