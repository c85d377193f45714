// A hanging chain: a bottom piece and as many links as reach its length.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

class Chain : public Widget {
public:
    Chain(Root* root, int length) : Widget(root), m_length(length) {}

    bool init() override;

private:
    int m_length;
};

}  // namespace gui
