// What a player would see: the nodes on the screen with their pictures, texts and places.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Node.h"

namespace gui {
class Form;
}

namespace drive {

/// A visible node. Boxes are in window points from the bottom left.
struct Sight {
    engine::Node* node;
    std::string picture;
    std::string text;  ///< With blanks in place of line breaks.
    engine::Rect box;  ///< What the window and the scrolling views around the node leave of it.
    int depth;         ///< In the tree, from 0 for a form.
    /// 0 in the form that takes touches, rising for those below it; the tips above all screens come last.
    int formsAbove;
};

/// Form by form from the top one down, and each in the order of its tree.
std::vector<Sight> look();

/// The visible forms of the current screen, the top one first.
std::vector<gui::Form*> visibleForms();
/// A box that wants an answer: a player gives it one before anything else.
bool isDialogOnTop();

/// The name of a class, without namespace.
std::string typeName(const std::type_info& type);
inline std::string className(const engine::Node& node) {
    return typeName(typeid(node));
}

/// The middle of the part of a sight that touches can reach.
engine::Vec2 touchPoint(const Sight& sight);

/// One line: the screen's class and its visible forms.
std::string describeForms();

/// One line for each sight that shows something or takes touches, tips aside.
std::string describeSights();

/// One line for each tip that shows, with its text and its plate's box, the oldest first.
std::string describeTips();

}  // namespace drive
