// A portrait of the skills form's teammate strip: the formation's teammate card with the name under it, in
// the colour of the teammate's quality.
#pragma once

#include "Classes/gui/widget/FormationItem.h"

class FontText;

class AdventurerItem : public FormationItem {
public:
    using FormationItem::FormationItem;

    bool init() override;
    void setAdvImg(const std::string& id) override;

    /// The size at which the name fits under the portrait.
    int nameSize() const;
    void setNameSize(int size);

private:
    FontText* m_nameText = nullptr;
};
