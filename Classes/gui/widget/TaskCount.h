// A button that shows how many tasks the player has, and keeps itself up to date.
#pragma once

#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

namespace gui {

class TaskCount : public Button {
public:
    TaskCount(Root* root, const std::string& picture);

    bool init() override;

    void updateCount();
    void setCountKey(const std::string& fontKey) { m_countLbl->setKey(fontKey); }
    void setCountPosition(engine::Vec2 position) { m_countLbl->setPosition(position); }

private:
    FontText* m_countLbl = nullptr;
};

}  // namespace gui
