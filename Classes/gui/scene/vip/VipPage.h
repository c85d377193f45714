// What the three VIP pages share: a list on the wooden board, the VIP status under it, a button in the
// lower left corner, one beside the title, and the way from one page to the next.
#pragma once

#include <functional>

#include "Classes/gui/form/WoodForm.h"

class CurVIPText;

namespace gui {
class ScrollTreeView;
}

class VipPage : public WoodForm {
public:
    using WoodForm::WoodForm;

protected:
    /// Builds the list and the status on the board under this title.
    void buildPage(const std::string& titlePicture);
    gui::Button* addCornerButton(const std::string& picture, std::function<void()> turn);
    gui::Button* addTitleButton(const std::string& picture, std::function<void()> turn);

    /// Closes this page and then opens another, at once or after the board has slid away.
    std::function<void()> turnAtOnce(std::function<void()> open);
    std::function<void()> turnAfterSlide(std::function<void()> open);

    gui::ScrollTreeView* m_list = nullptr;
    CurVIPText* m_header = nullptr;

private:
    void openNext();

    std::function<void()> m_next;
};
