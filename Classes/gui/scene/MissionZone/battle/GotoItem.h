// A piece of advice on the lost form, which leads to the feature that it names.
#pragma once

#include "Classes/gui/widget/ImageEx.h"

class GotoItem : public ImageEx {
public:
    enum LinkType { LINK_TRAINING, LINK_FORMATION, LINK_STRENGTHEN, LINK_COUNT };

    /// A player too young for the training ground is sent to the shop instead.
    GotoItem(gui::Root* root, LinkType linkType);

    bool init() override;

private:
    void ItemClick(BaseObject* sender, const vek::EventArg& arg);

    LinkType m_linkType;
};
