// The game's text widget: styled by a key of the font table, wrapped on request, with parts in other styles.
#pragma once

#include <limits>

#include "tarsex/tarsex_gui/common/Clickable.h"
#include "tarsex/tarsex_gui/controls/MagicText.h"

// A part in another style, a tag, is an overlay: a second text at the same place that shows only that part.
// Setting the text or its width removes the tags, so add them last. Not a click target until it is made one.
class FontText : public gui::Clickable<gui::MagicText> {
public:
    // A key that "datas/json/font.json" lacks gives plain white.
    FontText(gui::Root* root, std::string text, std::string fontKey, int size = gui::kDefaultFontSize);

    bool init() override;
    void update() override;
    // Empty for an overlay.
    std::string shownText() const override;

    void setText(const std::string& text) override;
    // The text as it was set, without the breaks that wrapping adds.
    const std::string& getRawText() const { return m_rawText; }

    // Shows `text` at the largest size from `size` down to `smallest` at which it is no wider than `width`,
    // wrapped as at `size`, rendering it once.
    void setTextWithin(const std::string& text, int size, float width, int smallest);
    void setTextAtSize(const std::string& text, int size) {
        setTextWithin(text, size, std::numeric_limits<float>::infinity(), size);
    }
    // The width that `text` would have at `size`, found without rendering it.
    float widthAt(const std::string& text, int size) const;
    // The size that setText(text) would give the widget, found without rendering it.
    engine::Size sizeWith(const std::string& text) const;

    // An unknown key changes nothing. Only a key with another outline or shadow renders the text again.
    void setKey(const std::string& fontKey);
    const std::string& getKey() const { return m_fontKey; }

    // Wraps by the size, frame and indent in force now. A width of 0 or less changes nothing.
    void setTextArea(float width);
    // Stops wrapping.
    void setTextDefault();
    // `text` wrapped to the area width.
    std::string changeText(const std::string& text) const;

    // Shows the first occurrence of `tag` that has no overlay yet in the colours of `fontKey`; without
    // `keepLook`, also with its outline or shadow.
    void addTagText(const std::string& tag, const std::string& fontKey, bool keepLook = true);
    FontText* findTagText(const std::string& tag) const;
    bool isTagExist(const std::string& tag) const { return findTagText(tag) != nullptr; }
    void removeTagText(const std::string& tag);
    void removeAllTagText();
    void setTagTextKey(const std::string& tag, const std::string& fontKey, bool coloursOnly = true);
    // Replaces every `oldTag` of the text and keeps the overlays. Nothing happens unless `oldTag` has one.
    void setTagTextText(const std::string& oldTag, const std::string& newTag);

    // `tag` with the breaks that wrapping `raw` into `shown` put into its first occurrence, and the reverse.
    // Empty when it does not occur.
    static std::string getChangeTagText(const std::string& raw, const std::string& shown,
                                        const std::string& tag);
    static std::string getOrginTagText(const std::string& raw, const std::string& shown,
                                       const std::string& shownTag);
    // The number of the first occurrence that begins under no overlay, or the number of occurrences.
    int getChangeTagPos(const std::string& shownTag) const;

private:
    bool applyStyle(const std::string& fontKey);
    void applyColours(const std::string& fontKey);
    std::string layOut(const std::string& text) const;
    std::string layOut(const std::string& text, const gui::TextLook& look) const;
    std::string shownForm(const std::string& tag) const;
    void follow(const FontText& host);

    std::string m_fontKey;
    std::string m_rawText;
    float m_areaWidth = 0;  // 0 while not wrapping
    std::vector<engine::Ptr<FontText>> m_tagTexts;
    bool m_isOverlay = false;
    bool m_keepsHostLook = false;
};
