// A text rendered into a picture: plain, outlined or shadowed. The base of all text widgets.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"
#include "tarsex/tarsex_gui/controls/TextLook.h"

namespace gui {

// Its content size follows the text, in which "\n" starts a new line. A setter renders again only when it
// changes something.
class MagicText : public Widget {
public:
    MagicText(Root* root, std::string text, EMagicType type, int size = kDefaultFontSize);
    MagicText(Root* root, std::string text, EMagicType type, std::string font, int size = kDefaultFontSize);

    bool init() override;
    std::string shownText() const override;

    // Renders the text.
    virtual void update();
    // How many texts have been rendered into pixels so far, an empty one not counted.
    static int rendersSoFar();
    using Widget::update;

    virtual void setText(const std::string& text);
    // With the line breaks that wrapping has added.
    const std::string& getText() const { return m_text; }

    virtual void setFont(const std::string& font);
    virtual void setFontSize(int size);
    void setMagicType(EMagicType type);
    // Extra pixels left of, right of, above and below every character.
    void setFontFrame(vek::TVector4<float> frame);
    // The indent of the first line, in pixels.
    virtual void setFirstEmpty(unsigned pixels);
    const TextLook& getLook() const { return m_look; }
    int getFontSize() const { return m_look.size; }
    // The height of a line as it is rendered, without the frame and the room for an outline or shadow.
    int getLineHeight() const;

    virtual void setForeColor(engine::Color3 color);
    // The colour of the outline or shadow.
    virtual void setBackColor(engine::Color3 color);
    engine::Color3 getForeColor() const { return m_foreColor; }
    engine::Color3 getBackColor() const { return m_backColor; }

    // Shows only occurrence number `index` of `tag`, in its place. Without such an occurrence all is shown.
    void setTagText(const std::string& tag, int index);
    const std::string& getTagText() const { return m_tagText; }
    int getTagIndex() const { return m_tagIndex; }

protected:
    // Whoever changes these directly calls update() afterwards, unless init() is still to come.
    std::string m_text;
    TextLook m_look;

private:
    template <class T>
    void change(T& field, const T& value);

    // With an outline or shadow the widget itself shows that, and this child the glyphs.
    Widget* m_foreLayer = nullptr;
    engine::Color3 m_foreColor = engine::kWhite;
    engine::Color3 m_backColor = engine::kBlack;
    std::string m_tagText;
    int m_tagIndex = 0;
};

}  // namespace gui
