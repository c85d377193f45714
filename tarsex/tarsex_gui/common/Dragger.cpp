/*
 * Starting a drag puts a duplicate form on the root, moves shift it, and the end tells source and
 * target before that form is deleted; a cancelled drag takes the same path with a null target.
 */
#include "tarsex/tarsex_gui/common/Dragger.h"

#include "tarsex/tarsex_gui/common/HeldWidget.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_gui/forms/DragDuplicate.h"
#include "tarsex/tarsex_utils/Log.h"

namespace gui {

void Dragger::onDragStart(Root* root, Widget* source, engine::Touch*) {
    if (m_duplicate) Log::assertError("dragger is in use.");
    m_duplicate = root->createForm<DragDuplicate>(source);
    m_source = source;
    m_arg = DragUIEventArg(source);
    source->onDragStart(m_arg);
}

void Dragger::onDragMove(engine::Touch* touch) {
    if (m_duplicate) m_duplicate->setPosition(touch->getLocation());
}

void Dragger::hideDuplicate() {
    if (m_duplicate) m_duplicate->setVisible(false);
}

void Dragger::onDragEnd(Widget* target) {
    // Emptied before the handlers run. The two holders keep both widgets alive, so onDrop() still
    // has its target if onDragEnd() closes the form it is on.
    const HeldWidget source(std::exchange(m_source, nullptr));
    const HeldWidget heldTarget(target);
    if (source) {
        m_arg.target = target;
        source->onDragEnd(m_arg);
        if (target) target->onDrop(m_arg);
    }
    m_arg = DragUIEventArg();
    Form* duplicate = std::exchange(m_duplicate, nullptr);
    if (duplicate && duplicate->getRoot()) duplicate->getRoot()->deleteOnlyForm(duplicate);
}

}  // namespace gui
