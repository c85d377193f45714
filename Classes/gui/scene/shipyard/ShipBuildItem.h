// A place in the shipyard's row where a ship can be built: closed, or open with a build button.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

namespace gui {
class Button;
}

class ShipBuildItem : public gui::Image {
public:
    using Image::Image;

    bool init() override;

    /// Shows the build button, unless the home screen is in interaction mode.
    void setCanBuild(bool canBuild);
    bool canBuild() const { return m_canBuild; }
    gui::Button* buildButton() const { return m_buildBtn; }

    /// The shipyard's handler. The slot's own button only says that building is not open here.
    void bindEvtBuild(auto* listener, auto handler) { m_buildEvent.bind(listener, std::move(handler)); }

private:
    void onBuildBtnClicked();

    gui::Image* m_lockedImage = nullptr;
    gui::Button* m_buildBtn = nullptr;
    vek::Event<> m_buildEvent{this};
    bool m_canBuild = false;
};
