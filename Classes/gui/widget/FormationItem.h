// A card that shows a teammate's portrait and quality, and can be dragged.
#pragma once

#include "Classes/gui/widget/DragButton.h"

class FormationItem : public DragButton {
public:
    explicit FormationItem(gui::Root* root);

    bool init() override;

    /// An id that names no teammate is kept, but changes no picture. An override calls this first.
    virtual void setAdvImg(const std::string& id);
    void setAdvImgVisible(bool visible);
    /// Makes this the card on a seat, which leaves the touches to the seat.
    void setFormationItem(const std::string& id);

protected:
    gui::Image* m_advImg = nullptr;
    gui::Image* m_qualityImg = nullptr;
};
