// The dark cover that the smithy's forms lay over themselves once something is made: a line that asks for a
// tap, a bar that fills while the making plays, and the picture that plays it.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/Placement.h"
#include "tarsex/tarsex_gui/controls/ClickableWidget.h"

class MessageTips;

namespace gui {
class Image;
class ProgressBar;
}  // namespace gui

class MakingMask : public gui::ClickableWidget {
public:
    /// Black at opacity 200 over `size`, hidden until `cover`. Its text and bar keep their full opacity.
    MakingMask(gui::Root* root, engine::Size size, std::string textKey, gui::Placement textPlace,
               gui::Placement barPlace);
    bool init() override;

    /// Shows itself with a picture of the first frame at `picturePlace`, the bar empty.
    void cover(const gui::Placement& picturePlace);
    /// Hides itself and drops the picture.
    void uncover();
    /// Null between an `uncover` and the next `cover`.
    gui::Image* picture() const { return m_picture; }
    /// Adds `step` to the bar and tells whether it has reached `stop`, where it then rests. A full bar
    /// starts again from empty.
    bool fill(float step, float stop = 1);

private:
    std::string m_textKey;
    gui::Placement m_textPlace;
    gui::Placement m_barPlace;
    gui::ProgressBar* m_bar = nullptr;
    float m_progress = 0;
    engine::Watch<gui::Image> m_picture;
};

namespace smithy {

/// The first frame of the making, on which both forms play it.
inline constexpr char kFirstFrame[] = "other_dt1.png";

/// Opens the tip of a made item: `sentence` ends with its `name`, which is drawn in `colour`. Null when
/// none could be opened.
MessageTips* showMadeItem(const std::string& icon, const std::string& sentence, const std::string& name,
                          const std::string& colour, const std::string& qualityIcon);

}  // namespace smithy
