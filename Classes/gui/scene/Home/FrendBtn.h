// A slot of the friend bar: a friend's head, name and level, or the picture of an empty slot.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Button.h"

class FontText;

class FrendBtn : public gui::Button {
public:
    using Button::Button;
    bool init() override;

    /// An empty name and a level of 0 leave those texts as they are.
    void setValue(const std::string& rid, const std::string& name, const std::string& head, int level);
    void setNoHead();
    void setBround(bool shown) { m_levelFrame->setVisible(shown); }
    void setClickFrame(bool shown) { m_clickFrame->setVisible(shown); }
    void setIsHaveKeltra(bool raided);
    /// Toggles the state in which a tap asks to end the friendship.
    void setIsClose();

    /// Empty in an empty slot.
    const std::string& rid() const { return m_rid; }
    const std::string& friendName() const { return m_friendName; }
    bool isClose() const { return m_isClose; }

private:
    void showMarks();

    Widget* m_clickFrame = nullptr;
    Widget* m_keltraMark = nullptr;
    Widget* m_closeMark = nullptr;
    Widget* m_headImg = nullptr;
    Widget* m_levelFrame = nullptr;
    FontText* m_nameText = nullptr;
    FontText* m_levelText = nullptr;
    std::string m_rid;
    std::string m_friendName;
    bool m_isClose = false;
    bool m_raided = false;
};
