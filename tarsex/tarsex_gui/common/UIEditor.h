// Builds the tree of widgets that a ".tui" layout file describes.
#pragma once

#include "tarsex/tarsex_gui/common/UILayout.h"
#include "tarsex/tarsex_utils/Singleton.h"

namespace Json {
class Value;
}

namespace gui {

class UIEditor : public vek::Singleton<UIEditor> {
public:
    // Adds the layout's widgets to `target`. `resPath` goes before the names of sheets and image files. A
    // missing or broken file is reported and gives an empty layout.
    UILayout initUI(Widget* target, const std::string& path, const std::string& resPath = "");

    // The widget of the document element, which a "Form" does not have.
    Widget* loadUI(const std::string& path, Root* root, const std::string& resPath);
    // One element with its subtree; null for an element of an unknown type.
    Widget* loadUI(const Json::Value& element, Root* root);
    // One element without its children.
    Widget* getWidgetFromUI(const Json::Value& element, Root* root) const;

private:
    Widget* makeWidget(const Json::Value& element, Root* root) const;
    Widget* makeImage(const Json::Value& element, Root* root) const;

    UILayout m_layout;
    std::string m_resPath;
    std::vector<engine::Watch<Widget>> m_topWidgets;
};

// Loads "datas/ui/<name>.tui" into the parent.
UILayout loadLayout(Widget* parent, const std::string& name);

}  // namespace gui
