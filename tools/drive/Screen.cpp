/*
 * Turns the scene tree into a flat list of sights, and that list into lines of text. look() sends
 * the visible forms, the rest of the screen and the overlay through collect(), which cuts each
 * node's box to what its surroundings leave in view. describeSights() prints the list and leaves
 * tips to describeTips(), while touchPoint() picks the place to press on one sight. A sight holds
 * a bare pointer to its node, so it must not be used once that node is gone.
 */
#include "tools/drive/Screen.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>

#include "Classes/gui/TipBox.h"
#include "Classes/gui/TipManager.h"
#include "Classes/gui/widget/Finger.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/forms/AlertDialog.h"

using engine::Node;
using engine::Rect;

namespace drive {
namespace {

bool isEmpty(const Rect& box) {
    return box.size.width <= 0 || box.size.height <= 0;
}

std::string pictureOf(const Node& node) {
    if (const auto* widget = dynamic_cast<const gui::Widget*>(&node)) return widget->pictureName();
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite && sprite->getDisplayFrame() ? sprite->getDisplayFrame()->getName() : "";
}

std::string textOf(const Node& node) {
    if (const auto* widget = dynamic_cast<const gui::Widget*>(&node)) return widget->shownText();
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    return label ? label->getLabelText() : "";
}

/// What a node hands down to its children.
struct Surroundings {
    Rect clip;
    int formsAbove;
    int depth = 0;
    std::string text{};
};

// `around` is a copy, so what a node changes in it reaches its own children but not its siblings.
// A hidden node ends the walk for its whole subtree.
void collect(Node& node, Surroundings around, std::vector<Sight>& sights) {
    if (!node.isVisible()) return;

    // A text widget may be built of others that repeat its words.
    std::string text = textOf(node);
    // A button that shows "Buy 10" over a label "10" gives its words once: the label still gets a
    // sight, but without text.
    if (around.text.find(text) != std::string::npos) text.clear();
    if (!text.empty()) around.text = text;
    std::ranges::replace(text, '\n', ' ');

    const Rect box = node.worldBox().intersection(around.clip);
    // A node with nothing left in view gets no sight, yet its children are still visited, since
    // they may lie outside its box.
    if (!isEmpty(box)) sights.push_back({&node, pictureOf(node), text, box, around.depth, around.formsAbove});

    // The widgets that scroll are those that cut off their content.
    const auto* widget = dynamic_cast<const gui::Widget*>(&node);
    // A node at depth 0, such as a form, does not narrow the clip even when it has a move
    // receiver.
    if (widget && widget->moveReceiver && around.depth > 0) around.clip = box;
    ++around.depth;
    for (Node* child : node.getChildren()) collect(*child, around, sights);
}

/// How a picture stands in the window where it is not upright: turned (clockwise, in degrees) or mirrored
/// (left to right). The tutorial's hand also tells its scale (window points to a point of its picture),
/// where its fingertip is and the way that it points, so that a player who follows it can put a finger
/// there.
std::string poseOf(const Node& node, const std::string& picture) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (!sprite || picture.empty()) return "";
    const engine::Vec2 origin = node.convertToWorldSpace({});
    const engine::Vec2 across = node.convertToWorldSpace({1, 0}) - origin;
    const engine::Vec2 up = node.convertToWorldSpace({0, 1}) - origin;
    const bool mirrored = sprite->isFlipX() != (across.x * up.y - across.y * up.x < 0);
    // Angles run anticlockwise where y points up, hence the minus. A picture whose right side
    // points down has an angle of -90 and gives 90; one whose right side points up gives -90,
    // which adding 360 brings to 270.
    const long turned = (std::lround(-std::atan2(across.y, across.x) * 180 / std::numbers::pi) + 360) % 360;
    std::ostringstream pose;
    if (turned != 0) pose << " turned " << turned;
    if (mirrored) pose << " mirrored";
    if (picture == "quest_hand.png") {
        const gui::Aim aim = gui::aimOf(*sprite);
        // Adding 0.0f turns a negative zero into a plain one: -0.001 rounds to -0, which would
        // otherwise be printed with its sign.
        pose << " scale " << std::round(across.length() * 100) / 100 << " fingertip "
             << std::lround(aim.tip.x) << ',' << std::lround(aim.tip.y) << " pointing "
             << std::round(aim.towards.x * 100) / 100 + 0.0f << ','
             << std::round(aim.towards.y * 100) / 100 + 0.0f;
    }
    return pose.str();
}

bool isInTip(const Node& node) {
    for (const Node* holder = &node; holder; holder = holder->getParent()) {
        if (dynamic_cast<const TipBox*>(holder)) return true;
    }
    return false;
}

std::string describeBox(const Rect& box) {
    std::ostringstream text;
    text << '[' << std::lround(box.origin.x) << ',' << std::lround(box.origin.y) << ' '
         << std::lround(box.size.width) << 'x' << std::lround(box.size.height) << ']';
    return text.str();
}

bool takesTouches(const Node& node) {
    const auto* widget = dynamic_cast<const gui::Widget*>(&node);
    return widget && widget->touchable && (widget->clickTarget || widget->moveReceiver);
}

}  // namespace

std::vector<gui::Form*> visibleForms() {
    std::vector<gui::Form*> forms;
    if (const gui::Root* root = gui::Desktop::currentRoot()) {
        // The root keeps its top form last, so the list is copied backwards.
        std::copy_if(root->forms().rbegin(), root->forms().rend(), std::back_inserter(forms),
                     [](const gui::Form* form) { return form->isVisible(); });
    }
    return forms;
}

bool isDialogOnTop() {
    const std::vector<gui::Form*> forms = visibleForms();
    return !forms.empty() && dynamic_cast<const AlertDialog*>(forms.front());
}

std::vector<Sight> look() {
    std::vector<Sight> sights;
    Surroundings around{.clip = {{}, engine::winSize()}, .formsAbove = 0};
    for (gui::Form* form : visibleForms()) {
        collect(*form, around, sights);
        // With two visible forms, these get 0 and 1, and whatever is walked after the loop gets 2,
        // the overlay included.
        ++around.formsAbove;
    }
    if (gui::Root* root = gui::Desktop::currentRoot()) {
        for (Node* child : root->getChildren()) {
            // The visible forms have been walked already and hidden ones show nothing, so both are
            // passed over here.
            if (!dynamic_cast<gui::Form*>(child)) collect(*child, around, sights);
        }
        for (Node* child : root->scene()->getChildren()) {
            if (child != root) collect(*child, around, sights);
        }
    }
    if (Node* overlay = engine::Director::instance().getOverlay()) collect(*overlay, around, sights);
    return sights;
}

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // The search for the last colon starts at the first '<', so that colons within template
    // arguments do not count. "gui::Form" gives "Form"; without a colon, npos + 1 is 0 and the
    // whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

engine::Vec2 touchPoint(const Sight& sight) {
    // A touch reaches a widget only where it lies within all the widgets that hold it.
    Rect reachable = sight.box;
    for (const Node* holder = sight.node->getParent(); holder; holder = holder->getParent()) {
        if (dynamic_cast<const gui::Widget*>(holder)) reachable = reachable.intersection(holder->worldBox());
    }
    // The sight's own centre is kept while it can be reached. For a box from 0 to 100 across in a
    // holder that ends at 40, the centre 50 lies outside and the point moves to 20. With nothing
    // reachable, the sight's centre is the answer.
    return (isEmpty(reachable) || reachable.contains(sight.box.centre()) ? sight.box : reachable).centre();
}

std::string describeForms() {
    const gui::Root* root = gui::Desktop::currentRoot();
    if (!root) return "no screen";
    std::string line = className(*root) + ", from the top:";
    for (const gui::Form* form : visibleForms()) line += " " + className(*form);
    return line;
}

std::string describeSights() {
    std::ostringstream lines;
    for (const Sight& sight : look()) {
        const bool touchable = takesTouches(*sight.node);
        // A node at depth 0 gets its line even when it shows nothing, as the heading for what is
        // indented below it.
        if ((sight.depth > 0 && sight.picture.empty() && sight.text.empty() && !touchable) ||
            isInTip(*sight.node))
            continue;

        lines << std::string(2 * sight.depth, ' ') << className(*sight.node);
        if (!sight.picture.empty()) lines << ' ' << sight.picture;
        if (!sight.text.empty()) lines << " \"" << sight.text << '"';
        lines << ' ' << describeBox(sight.box) << poseOf(*sight.node, sight.picture)
              << (touchable ? " touch\n" : "\n");
    }
    return lines.str();
}

// A tip waits hidden for the one before it to rise, and has faded out by the time that it goes.
std::string describeTips() {
    const TipManager* tips = TipManager::existingInstance();
    if (!tips) return "";
    std::string lines;
    for (const TipBox* tip : tips->shownTips()) {
        if (!tip->isVisible() || tip->getOpacity() == 0) continue;
        std::string text = tip->getTipText()->shownText();
        std::ranges::replace(text, '\n', ' ');
        lines += "tip \"" + text + "\" " + describeBox(tip->worldBox()) + "\n";
    }
    return lines;
}

}  // namespace drive
