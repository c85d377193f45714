#include "tarsex/tarsex_gui/forms/DragDuplicate.h"

namespace gui {
namespace {

void copyChildren(const Widget& source, Widget& destination) {
    for (const Widget* child : source.childWidgets()) {
        auto* copy = createInst<Widget>(destination.getRoot());
        copy->setDisplayFrame(child->getDisplayFrame());
        copy->setScale(child->getScale());
        copy->setPosition(child->getPosition());
        destination.addChild(copy);
        copyChildren(*child, *copy);
    }
}

}  // namespace

DragDuplicate::DragDuplicate(Root* root, const Widget* source) : Form(root) {
    // Of the source itself only the scale is taken; its own frame and position are not.
    setScale(source->getScale());
    copyChildren(*source, *this);
}

}  // namespace gui
