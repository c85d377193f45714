// A small window that lists what a bag of rewards holds. A tap anywhere outside the list closes it.
#pragma once

#include <json/value.h>

#include "tarsex/tarsex_gui/forms/Form.h"

namespace gui {
class ScrollTreeView;
}

class GiftsPreviewVIPForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;
    using gui::Form::update;
    /// Adds a line for each element of the value's "itemList".
    void update(const Json::Value& bag);

    bool onTouchEnded(engine::Touch* touch) override;

private:
    gui::ScrollTreeView* m_list = nullptr;
    Json::Value m_bag;
};
