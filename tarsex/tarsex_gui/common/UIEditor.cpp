/*
 * Turns a JSON layout into widgets. initUI() resets the state of the shared instance, then
 * loadUI() registers the sprite sheets and walks the elements recursively; each widget is made by
 * its type, placed, and given its state flags. Children of an ordinary element go straight to
 * their parent. Those of the document element, recognised by its "plists" member, wait in
 * m_topWidgets until initUI() adds them to the target.
 */
#include "tarsex/tarsex_gui/common/UIEditor.h"

#include "engine/io/Files.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/serializers/JsonReader.h"
#include "tarsex/tarsex_gui/Build.h"
#include "tarsex/tarsex_utils/VekPath.h"

namespace gui {
namespace {

enum StateBit {
    STATE_CLICK_TARGET = 1,
    STATE_MOVE_RECEIVER = 2,
    STATE_VISIBLE = 4,
    STATE_FLIP_X = 8,
    STATE_FLIP_Y = 16,
    STATE_ENABLED = 32,
};

// The elements of an array member; none when it is anything else.
const Json::Value& listOf(const Json::Value& element, const char* key) {
    // The fallback is a static value, so the returned reference outlives this call.
    const Json::Value& list = json::at(element, key);
    return list.isArray() ? list : Json::Value::nullSingleton();
}

// Reads the first two elements of an array member as whole numbers, x or width before y or height.
template <class Pair>
Pair wholePair(const Json::Value& element, const char* key) {
    return {json::asInt(element, key, 0), json::asInt(element, key, 1)};
}

template <class Pair>
Pair exactPair(const Json::Value& element, const char* key) {
    return {json::asFloat(element, key, 0), json::asFloat(element, key, 1)};
}

Widget* makeGroup(const Json::Value& element, Root* root) {
    auto* group = createInst<Widget>(root);
    // A texture rectangle without a texture would be drawn black.
    group->setContentSize(wholePair<engine::Size>(element, "size"));
    return group;
}

Widget* makeButton(const Json::Value& element, Root* root) {
    // Without a "disableImage" the button gets null for its disabled picture.
    const bool hasDisabled = json::has(element, "disableImage");
    auto* button = createInst<Button>(
        root, utils::getPicture(json::asString(element, "image")),
        hasDisabled ? utils::getPicture(json::asString(element, "disableImage")) : nullptr);
    if (json::has(element, "size")) button->stretchTo(wholePair<engine::Size>(element, "size"));
    return button;
}

Widget* makePanel(const Json::Value& element, Root* root) {
    return createInst<SpliceImageWith9>(root, json::asString(element, "image"), json::asInt(element, "ptype"),
                                        wholePair<engine::Size>(element, "size"));
}

Widget* makeText(const Json::Value& element, Root* root) {
    auto* text = createInst<FontText>(root, json::asString(element, "text"), json::asString(element, "key"),
                                      json::asInt(element, "fontsize"));
    text->setTextArea(static_cast<float>(json::asInt(element, "width")));
    return text;
}

Placement placementOf(const Json::Value& element) {
    // "rpos" wins when both are present, and "pos" is then ignored. A nonzero "rscale" scales by
    // the window's height, as onScreenY() does.
    if (!json::has(element, "rpos")) return wholePair<engine::Vec2>(element, "pos");
    return {wholePair<engine::Vec2>(element, "rpos"),
            static_cast<GxAlignment>(json::asInt(element, "ralign")), json::asInt(element, "rscale") != 0};
}

// Sets each property from its bit, so a clear bit switches it off. A state of 36 (32 + 4) gives an
// enabled, visible widget that is not flipped, is no click target and receives no moves.
void applyState(Widget& widget, int state) {
    widget.setEnable(state & STATE_ENABLED);
    widget.moveReceiver = state & STATE_MOVE_RECEIVER;
    widget.clickTarget = state & STATE_CLICK_TARGET;
    widget.setVisible(state & STATE_VISIBLE);
    widget.setFlipX(state & STATE_FLIP_X);
    widget.setFlipY(state & STATE_FLIP_Y);
}

}  // namespace

UILayout UIEditor::initUI(Widget* target, const std::string& path, const std::string& resPath) {
    m_layout = {};
    m_layout.m_path = path;
    // makeImage() reads this while the widgets are made, so it is set before loading starts.
    m_resPath = resPath;
    loadUI(path, target->getRoot(), resPath);
    for (Widget* widget : m_topWidgets) {
        // Skips entries that have become null and widgets that already have a parent.
        if (widget && !widget->getParent()) target->addChild(widget);
    }
    return m_layout;
}

Widget* UIEditor::loadUI(const std::string& path, Root* root, const std::string& resPath) {
    // Drops the top widgets of the previous load, which initUI() would otherwise go through again.
    m_topWidgets.clear();
    const Json::Value& document = *JsonReader::instance()->open(path);
    // The sheets are registered before any widget is made, so their frames are in the cache by
    // then.
    for (const Json::Value& sheet : listOf(document, "plists")) {
        engine::SpriteFrameCache::instance().addSheet(resPath + json::asString(sheet));
    }
    return loadUI(document, root);
}

Widget* UIEditor::loadUI(const Json::Value& element, Root* root) {
    Widget* widget = getWidgetFromUI(element, root);
    const bool isDocument = json::has(element, "plists");
    // An unknown type drops the element with its whole subtree. The document element goes on
    // without a widget, since its children do not need one as parent.
    if (!widget && !isDocument) return nullptr;

    for (const Json::Value& childElement : listOf(element, "children")) {
        Widget* child = loadUI(childElement, root);
        // A child that could not be made is left out, and its siblings are still loaded.
        if (!child) continue;
        if (isDocument) {
            m_topWidgets.emplace_back(child);
        } else {
            widget->addChild(child);
        }
    }
    // Comes after the recursion, so children are entered before their parent. A document element
    // without a widget is entered with null.
    m_layout.m_widgets.emplace(json::asString(element, "name"), widget);
    return widget;
}

Widget* UIEditor::getWidgetFromUI(const Json::Value& element, Root* root) const {
    Widget* widget = makeWidget(element, root);
    if (!widget) return nullptr;
    // Anchors are written in percent: [50, 100] becomes (0.5, 1), the middle of the top edge.
    // Anchor, rotation and z order are set on each widget, replacing what its constructor chose.
    place(widget, placementOf(element)
                      .anchor(exactPair<engine::Vec2>(element, "anchor") / 100)
                      .rotated(static_cast<float>(json::asInt(element, "rotation")))
                      .z(json::asInt(element, "zorder")));
    applyState(*widget, json::asInt(element, "state"));
    return widget;
}

// Type names must match exactly, including case. The null for others is what makes loadUI() skip
// the element.
Widget* UIEditor::makeWidget(const Json::Value& element, Root* root) const {
    const std::string type = json::asString(element, "type");
    if (type == "Widget") return makeGroup(element, root);
    if (type == "Image") return makeImage(element, root);
    if (type == "Button") return makeButton(element, root);
    if (type == "SpliceImage") return makePanel(element, root);
    if (type == "FontText") return makeText(element, root);
    return nullptr;
}

Widget* UIEditor::makeImage(const Json::Value& element, Root* root) const {
    const std::string name = json::asString(element, "image");
    // An image file under the resource path takes precedence. If there is none, or no image came
    // of it, the bare name is looked up as a picture instead.
    const std::string file = vek::VekPath::normalizePath(m_resPath + name);
    Image* image = engine::files::exists(file) ? createInst<Image>(root, file) : nullptr;
    if (!image) image = createInst<Image>(root, utils::getPicture(name));
    // Keeps fractions of the size, whereas buttons and panels read whole numbers.
    if (json::has(element, "size")) image->stretchTo(exactPair<engine::Size>(element, "size"));
    return image;
}

// The name goes without folder or extension: "shop" loads "datas/ui/shop.tui".
UILayout loadLayout(Widget* parent, const std::string& name) {
    return UIEditor::instance()->initUI(parent, "datas/ui/" + name + ".tui");
}

}  // namespace gui
