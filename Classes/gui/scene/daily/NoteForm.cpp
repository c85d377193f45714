/*
 * Shows a fixed notice whose title and lines come from consecutive text keys, and removes itself
 * from the root when its button is clicked.
 */
#include "Classes/gui/scene/daily/NoteForm.h"

#include "Classes/gui/Screen.h"

bool NoteForm::init() {
    if (!Form::init()) return false;
    m_parts.background = addImage(this, "quest_shijiandi.png", unplaced().z(1));
    m_parts.titleText = addText(m_parts.background, tr("item353"), "green_1", unplaced().z(1));
    // The keys run on from the title's item353: i from 0 to 3 gives item354 to item357.
    for (int i = 0; i < kLineCount; ++i) {
        m_parts.noteTexts.push_back(
            addText(m_parts.background, tr("item" + std::to_string(354 + i)), "brown_1", unplaced().z(1)));
    }
    m_parts.sureButton =
        addButton(m_parts.background, "all_queding.png", unplaced().z(1), this, &NoteForm::onSureBtnClicked);
    return true;
}

void NoteForm::onSureBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    getRoot()->deleteForm(this);
}
