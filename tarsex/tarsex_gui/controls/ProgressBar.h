// A horizontal bar on a background, with its percentage or value in the middle.
#pragma once

#include "tarsex/tarsex_gui/common/PictureSource.h"
#include "tarsex/tarsex_gui/controls/Pressable.h"

namespace gui {

class StaticText;

// A full bar is drawn, and reads, 99 per cent. It takes clicks once it is made a click target.
class ProgressBar : public Pressable {
public:
    // `barImage` is a piece that is repeated along the bar, between two `barEndImage` caps if there is one.
    ProgressBar(Root* root, PictureSource background, std::string barImage, std::string barEndImage = {});
    bool init() override;

    // Redraws nothing.
    void setMaxValue(int value);
    int getMaxValue() const { return m_iMaxValue; }
    void setValue(int value);
    // Fills up over the time. A decrease, or a rise of less than one per cent, shows at once.
    void setValue(int value, float seconds);
    int getValue() const { return m_iValue; }
    // From 0 to 1; a negative fraction is ignored.
    virtual void setPercent(float fraction);
    // Changes the text and not the bar.
    virtual void setShowNum(int number);

    // The bar's inset on both sides. It starts `shift` further left, and its picture is `grow` wider. Nothing
    // changes unless `left` does; set the value afterwards.
    void setLeftInterval(int left, int shift = 0, int grow = 0);
    void setTopInterval(int top);
    // A marker that rides on the end of the bar.
    void setTagImage(Widget* image);
    Widget* getBar() const { return m_pBar; }

    bool onTouchBegan(engine::Touch* touch) override;
    void resume() override;

    // False shows the value. The text follows at the next change of the value.
    bool m_bShowPercent = true;
    StaticText* m_pText = nullptr;
    engine::Vec2 m_tagOffset;

private:
    engine::Size barSize() const;
    Widget* makeBar() const;
    void resizeBar(engine::Size size);
    void placeTag();
    void stepValue(float seconds);
    float fractionOf(float value) const;

    PictureSource m_background;
    std::string m_sBarImage;
    std::string m_sBarEndImage;
    Widget* m_pBar = nullptr;
    engine::Watch<Widget> m_pTagImage;
    int m_iMaxValue = 1;
    int m_iValue = 0;
    float m_fCurValue = 0;
    float m_fSpeed = 0;
    int m_iLeftInterval = 2;
    int m_iTopInterval = 2;
    int m_iLeftShift = 0;
};

}  // namespace gui
