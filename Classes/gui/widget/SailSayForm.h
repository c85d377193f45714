// One row of clouds of a drifting band.
#pragma once

#include <vector>

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

enum SayLayoutType : int {
    SAYLAYOUT_UP = 0,     ///< Five clouds side by side.
    SAYLAYOUT_DOWN = 1,   ///< None.
    SAYLAYOUT_WORLD = 2,  ///< Eight, scattered over the screen.
};

class SailSayForm : public Widget {
public:
    /// `height` is the y of the clouds that stand side by side.
    SailSayForm(Root* root, SayLayoutType layout, float height)
        : Widget(root), m_layout(layout), m_height(height) {}

    bool init() override;

    float GetSelfWidth() const { return m_width; }
    /// Drops the clouds from this one on; they leave the row.
    void SetSurplusSayImg(int first);
    /// Puts every cloud one row's width right of its place in the arrangement.
    void SetSaysPoint();
    void RunSayAction(float dx, float seconds);

private:
    struct Cloud {
        Widget* image;
        float baseX;
    };

    void SailSayLayoutUP();
    void SailSayLayoutDown() {}
    void WorldSayLayout();
    void addCloud(const char* picture, engine::Vec2 corner, float scale);

    SayLayoutType m_layout;
    float m_height;
    float m_width = 0;
    std::vector<Cloud> m_clouds;
};

}  // namespace gui
