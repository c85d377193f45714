/*
 * Keeps a raw text and the laid-out form of it that is drawn, and restyles parts of it with
 * overlay texts. A key of the font table gives the type of the look and the colours. A new text or
 * width lays the raw text out again, and update() hands text and look on to the overlays. Callers
 * name tags in raw form while overlays store them with the added breaks, so the two conversions
 * near the end translate between the forms.
 */
#include "tarsex/tarsex_gui/controls/FontText.h"

#include <algorithm>

#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/serializers/JsonReader.h"
#include "tarsex/tarsex_gui/controls/TextLayout.h"
#include "tarsex/tarsex_utils/VekString.h"

namespace {

constexpr const char* kFontTablePath = "datas/json/font.json";

const Json::Value& styleOf(const std::string& fontKey) {
    // An empty key has no style, and the table is not opened for it.
    if (fontKey.empty()) return Json::Value::nullSingleton();
    return json::at(*JsonReader::instance()->open(kFontTablePath), fontKey);
}

engine::Color3 toColor(const Json::Value& channels) {
    const auto channel = [&](int index) { return static_cast<std::uint8_t>(json::asInt(channels, index)); };
    return {channel(0), channel(1), channel(2)};
}

// A line break that wrapping added: where it stands, and the raw character that it stands before.
struct AddedBreak {
    std::size_t inShown;
    std::size_t inRaw;
};

// Walks both texts together and takes each shown character that is not the next raw one for an
// added break. Raw "abcd" shown as "ab\ncd" gives one break, inShown 2 and inRaw 2. A break of the
// raw text matches itself and is not reported; where one was added next to it, the first of the
// two counts as raw.
std::vector<AddedBreak> addedBreaks(const std::string& raw, const std::string& shown) {
    std::vector<AddedBreak> breaks;
    std::size_t inRaw = 0;
    for (std::size_t inShown = 0; inShown < shown.size(); ++inShown) {
        if (inRaw < raw.size() && raw[inRaw] == shown[inShown]) {
            ++inRaw;
        } else {
            breaks.push_back({inShown, inRaw});
        }
    }
    return breaks;
}

}  // namespace

FontText::FontText(gui::Root* root, std::string text, std::string fontKey, int size)
    : Clickable(root, "", MAGIC_NORMAL, size), m_fontKey(std::move(fontKey)), m_rawText(std::move(text)) {}

bool FontText::init() {
    // The style comes before the layout, because wrapping measures with m_look. An unknown key is
    // no failure here: the look from the constructor stays.
    applyStyle(m_fontKey);
    m_text = layOut(m_rawText);
    return MagicText::init();
}

void FontText::update() {
    MagicText::update();
    for (FontText* overlay : m_tagTexts) {
        overlay->follow(*this);
        overlay->update();
    }
}

// An overlay lies exactly on its host only while both have the same text and measures.
void FontText::follow(const FontText& host) {
    const EMagicType ownType = m_look.type;
    // The overlay takes the host's wrapped text as its raw text. Its own area width is 0, so the
    // text is not wrapped a second time.
    m_rawText = m_text = host.m_text;
    m_look = host.m_look;
    if (!m_keepsHostLook) m_look.type = ownType;
}

std::string FontText::shownText() const {
    return m_isOverlay ? std::string() : m_rawText;
}

// Text and style

void FontText::setText(const std::string& text) {
    // The setters of the area pass m_rawText itself, so this may be a self-assignment, which
    // std::string allows.
    m_rawText = text;
    removeAllTagText();
    MagicText::setText(layOut(m_rawText));
}

void FontText::setTextWithin(const std::string& text, int size, float width, int smallest) {
    gui::TextLook look = m_look;
    look.size = size;
    // The text is wrapped once, at the starting size, and the loop only measures that result. From
    // 20 down to 18 it tries 20 and 19, then settles on 18 even if that is still too wide.
    const std::string shown = layOut(text, look);
    while (look.size > smallest && gui::measureComposed(shown, look).width > width) --look.size;
    m_rawText = text;
    removeAllTagText();
    // Nothing is rendered when text and look come out the same, but the raw text is already stored
    // and the tags are gone by then.
    if (shown == m_text && look == m_look) return;
    m_text = shown;
    m_look = look;
    update();
}

float FontText::widthAt(const std::string& text, int size) const {
    gui::TextLook look = m_look;
    look.size = size;
    return gui::measureComposed(layOut(text, look), look).width;
}

engine::Size FontText::sizeWith(const std::string& text) const {
    return gui::measureComposed(layOut(text), m_look);
}

// The colours are those of the widget, not of its pixels.
void FontText::setKey(const std::string& fontKey) {
    // Must be read before applyStyle() overwrites it, since only a change of type needs new
    // pixels.
    const EMagicType before = m_look.type;
    if (fontKey == m_fontKey || !applyStyle(fontKey)) return;
    m_fontKey = fontKey;
    // An overlay with a key of its own no longer takes the host's type in follow().
    m_keepsHostLook = false;
    if (m_look.type != before) update();
}

bool FontText::applyStyle(const std::string& fontKey) {
    const Json::Value& style = styleOf(fontKey);
    if (style.isNull()) return false;
    m_look.type = static_cast<EMagicType>(json::asInt(style, "type"));
    applyColours(fontKey);
    return true;
}

void FontText::applyColours(const std::string& fontKey) {
    const Json::Value& style = styleOf(fontKey);
    if (style.isNull()) return;
    setForeColor(toColor(json::at(style, "fore")));
    // A normal style leaves the back colour as it was.
    if (json::asInt(style, "type") != MAGIC_NORMAL) setBackColor(toColor(json::at(style, "back")));
}

void FontText::setTextArea(float width) {
    // Written this way round, the test also turns away NaN.
    if (!(width > 0)) return;
    m_areaWidth = width;
    setText(m_rawText);
}

void FontText::setTextDefault() {
    m_areaWidth = 0;
    setText(m_rawText);
}

std::string FontText::changeText(const std::string& text) const {
    return gui::wrapText(text, m_look, m_areaWidth);
}

std::string FontText::layOut(const std::string& text) const {
    return layOut(text, m_look);
}

std::string FontText::layOut(const std::string& text, const gui::TextLook& look) const {
    return m_areaWidth > 0 ? gui::wrapText(text, look, m_areaWidth) : text;
}

// Tags

std::string FontText::shownForm(const std::string& tag) const {
    return tag.empty() ? tag : getChangeTagText(m_rawText, m_text, tag);
}

void FontText::addTagText(const std::string& tag, const std::string& fontKey, bool keepLook) {
    const std::string shownTag = shownForm(tag);
    if (shownTag.empty()) return;

    // It starts out empty, to be rendered only once.
    auto* overlay = gui::createInst<FontText>(getRoot(), "", keepLook ? m_fontKey : fontKey);
    overlay->m_isOverlay = true;
    overlay->m_keepsHostLook = keepLook;
    overlay->follow(*this);
    overlay->applyColours(fontKey);
    // The overlay joins m_tagTexts only at the end, so the position is sought among the earlier
    // overlays alone.
    overlay->setTagText(shownTag, getChangeTagPos(shownTag));
    overlay->setAnchorPoint({0, 0});
    overlay->setOpacity(getOpacity());  // as faded as the text it colours, which may be fading now
    addChild(overlay);
    m_tagTexts.emplace_back(overlay);
}

FontText* FontText::findTagText(const std::string& tag) const {
    const std::string shownTag = shownForm(tag);
    if (shownTag.empty()) return nullptr;
    // When several overlays show the same tag, the one added first is found.
    const auto found =
        std::ranges::find(m_tagTexts, shownTag, [](FontText* text) { return text->getTagText(); });
    return found == m_tagTexts.end() ? nullptr : found->get();
}

void FontText::removeTagText(const std::string& tag) {
    FontText* overlay = findTagText(tag);
    if (!overlay) return;
    removeChild(overlay);
    std::erase(m_tagTexts, overlay);
}

void FontText::removeAllTagText() {
    // The list is emptied first, and the old one lives until the loop ends, so each overlay is
    // still held while it is removed.
    for (FontText* overlay : std::exchange(m_tagTexts, {})) removeChild(overlay);
}

void FontText::setTagTextKey(const std::string& tag, const std::string& fontKey, bool coloursOnly) {
    FontText* overlay = findTagText(tag);
    if (!overlay) return;
    if (coloursOnly) {
        overlay->applyColours(fontKey);
    } else {
        overlay->setKey(fontKey);
    }
}

void FontText::setTagTextText(const std::string& oldTag, const std::string& newTag) {
    const FontText* changed = findTagText(oldTag);
    if (!changed) return;

    // The tags must be unwrapped against the old text, since the new one may break elsewhere.
    std::vector<std::string> rawTags;
    for (const FontText* overlay : m_tagTexts) {
        rawTags.push_back(overlay == changed ? newTag
                                             : getOrginTagText(m_rawText, m_text, overlay->getTagText()));
    }
    // With the list empty, getChangeTagPos() below sees only the overlays already put back, not
    // stale tags. This local list keeps the others alive meanwhile.
    const auto overlays = std::exchange(m_tagTexts, {});
    m_rawText = vek::VekString::replace(std::as_const(m_rawText), oldTag, newTag);
    MagicText::setText(layOut(m_rawText));

    for (std::size_t i = 0; i < overlays.size(); ++i) {
        const std::string shownTag = shownForm(rawTags[i]);
        if (shownTag.empty()) {
            removeChild(overlays[i]);  // with nothing to pick out it would cover the whole text
            continue;
        }
        overlays[i]->follow(*this);
        overlays[i]->setTagText(shownTag, overlays[i] == changed ? getChangeTagPos(shownTag) : 0);
        m_tagTexts.push_back(overlays[i]);
    }
}

std::string FontText::getChangeTagText(const std::string& raw, const std::string& shown,
                                       const std::string& tag) {
    const std::size_t start = raw.find(tag);
    if (start == std::string::npos) return {};
    std::string shownTag = tag;
    std::size_t inserted = 0;
    for (const AddedBreak& added : addedBreaks(raw, shown)) {
        // A break before the tag's first character stays outside, one right after its last is
        // taken in. With raw "abcd" shown as "ab\ncd", the tag "bc" starts at 1, the break goes in
        // at 2 - 1 + 0 = 1, and the result is "b\nc". Each insertion shifts the later ones by one,
        // which `inserted` makes up for.
        if (added.inRaw > start && added.inRaw <= start + tag.size()) {
            shownTag.insert(added.inRaw - start + inserted++, 1, '\n');
        }
    }
    return shownTag;
}

std::string FontText::getOrginTagText(const std::string& raw, const std::string& shown,
                                      const std::string& shownTag) {
    const std::size_t start = shown.find(shownTag);
    if (start == std::string::npos) return {};
    std::string tag = shownTag;
    std::size_t removed = 0;
    for (const AddedBreak& added : addedBreaks(raw, shown)) {
        // The reverse: "b\nc" starts at 1 in "ab\ncd", so the break at 2 is erased at index 1,
        // leaving "bc".
        if (added.inShown > start && added.inShown < start + shownTag.size()) {
            tag.erase(added.inShown - start - removed++, 1);
        }
    }
    return tag;
}

int FontText::getChangeTagPos(const std::string& shownTag) const {
    const auto isCovered = [this](std::size_t position) {
        return std::ranges::any_of(m_tagTexts, [&](const FontText* overlay) {
            const auto span = gui::findOccurrence(m_text, overlay->getTagText(), overlay->getTagIndex());
            return span && span->contains(position);
        });
    };
    // In "aa bb aa" with an overlay on the first "aa", index 0 begins at 0 and is covered, index 1
    // begins at 6 and is free, so the result is 1. The loop ends at the latest when the
    // occurrences run out.
    for (int index = 0;; ++index) {
        const auto span = gui::findOccurrence(m_text, shownTag, index);
        if (!span || !isCovered(span->begin)) return index;
    }
}
