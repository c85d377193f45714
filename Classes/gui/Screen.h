// What nearly every source of a screen needs, under short names. For sources only, never for headers.
#pragma once

#include <string>

#include "Classes/GBEvent.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/Player.h"
#include "Classes/gui/UIFactory.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "Classes/res_mgr/Text.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/Build.h"
#include "tarsex/tarsex_gui/ainmate/AnimationLoader.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_utils/Log.h"

namespace act = engine::act;
using engine::Rect, engine::Size, engine::Vec2, engine::winSize;
using gui::add, gui::attach, gui::createInst, gui::place;
using gui::addButton, gui::addGroup, gui::addImage, gui::addPanel, gui::addStrip, gui::addText, gui::addTiled;
using gui::at, gui::beside, gui::centreOf, gui::onScreen, gui::onScreenY, gui::unplaced, gui::whole;
using gui::kAllPieces, gui::kCornerAndCentre, gui::kCornerEdgeAndCentre, gui::kHollowPieces;
using gui::kBottom, gui::kBottomLeft, gui::kBottomRight, gui::kCentre, gui::kLeft, gui::kRight;
using gui::kTop, gui::kTopLeft, gui::kTopRight;
using gui::Placement;

inline UIFactory& ui() {
    return *UIFactory::instance();
}

inline gui::Desktop& desktop() {
    return *gui::Desktop::instance();
}

inline const ConfigDataCenter& tables() {
    return *ConfigDataCenter::instance();
}

inline AnimationLoader& animations() {
    return *AnimationLoader::instance();
}

inline void fireEvent(GBEVENT_ID id, const GBEventArg& arg = {}) {
    GBEvent::instance()->fire(id, arg);
}

/// The entry of the text table.
inline std::string tr(const std::string& key) {
    return Text::getText(key);
}

/// The styles of a text whose only placeholder is "*tag1*": `gui::showTipID("ship04", tag1(name))`.
FontStyleMap tag1(const std::string& value, const std::string& fontKey = "green_1");
FontStyleMap tag1(int value, const std::string& fontKey = "green_1");

/// Shows `text` with its placeholders filled, each value in its own style.
void setStyledText(FontText* widget, const std::string& text, const FontStyleMap& styles);

/// The style in which names of a quality are written; a quality is the text of its number.
std::string qualityColour(const std::string& quality);
/// The style of an item's name and count on a parchment plate: its quality's colour, but the parchment's ink
/// for an item of none or of the plain one, whose white would be faint there.
std::string inkOnParchment(const Json::Value& item);
/// The ink in which texts are written on parchment.
inline constexpr char kParchmentInk[] = "brown_1";

/// Starts at `gap` right of a sibling's box, level with its centre.
Placement rightOf(const engine::Node* sibling, float gap);
/// The same for a child, from its parent's box: a line whose every part hangs from the one before it moves
/// only what follows when a part changes its width.
Placement rightOfParent(const engine::Node* parent, float gap);

/// Whether the player has `price` gold. If not, the player is told so and offered to recharge, with the
/// standard message or with `messageID`: `if (requireGold(price)) dock.openCabin(pos);`
bool requireGold(int price);
bool requireGold(int price, const std::string& messageID);

/// The common steps of an opener: makes the form on the current screen and puts it on top. A form whose
/// init() fails is not put anywhere, and the opener gets null.
template <class Form, class... Args>
Form* openForm(Args&&... args) {
    gui::Root* root = gui::Desktop::currentRoot();
    Form* form = root ? gui::createInst<Form>(root, std::forward<Args>(args)...) : nullptr;
    return form ? root->addForm(form) : nullptr;
}

/// The form of this class that the current screen holds already, or null. The openers of forms that only one
/// at a time makes sense for return it instead of opening another: two ways to the form can be taken at once,
/// such as a button tapped again while the form slides in and a step of the tutorial.
template <class Form>
Form* heldForm() {
    gui::Root* root = gui::Desktop::currentRoot();
    if (!root) return nullptr;
    for (gui::Form* held : root->forms()) {
        if (auto* form = dynamic_cast<Form*>(held)) return form;
    }
    return nullptr;
}

/// Has a layout adapter place the form's widgets: `layOut<NoteFormLayer>(this)` in a form's init().
template <class Adapter, class Form>
Form* layOut(Form* form) {
    Adapter adapter;
    if (form) form->layout(adapter);
    return form;
}

/// openForm() for a form that a layout adapter places: `openLaidOut<NoteFormLayer, NoteForm>()`. The widgets
/// stand in their places before the form is put on top, since what it does as it becomes active, such as
/// a lesson's hand or bubble choosing the side where it covers nothing, looks at where they stand.
template <class Adapter, class Form, class... Args>
Form* openLaidOut(Args&&... args) {
    gui::Root* root = gui::Desktop::currentRoot();
    Form* form = root ? gui::createInst<Form>(root, std::forward<Args>(args)...) : nullptr;
    return form ? root->addForm(layOut<Adapter>(form)) : nullptr;
}
