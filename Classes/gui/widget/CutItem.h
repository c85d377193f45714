// An invisible area that shows only the part of its content that lies inside it.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

class CutItem : public Widget {
public:
    CutItem(Root* root, engine::Size size);

    bool init() override;
    void visit() override;

    /// The parent of what the area shows, anchored at its bottom left.
    Widget* getContent() const { return m_content; }
    /// Of the area and of its content.
    void resize(engine::Size size);

private:
    Widget* m_content = nullptr;
};

}  // namespace gui
