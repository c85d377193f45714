// The page of the two sound switches.
#include "Classes/gui/Screen.h"
#include "Classes/gui/SoundSwitches.h"
#include "Classes/gui/scene/settings/SubPanel.h"
#include "engine/io/KeyValueStore.h"
#include "tarsex/tarsex_gui/controls/CheckBox.h"

// Both rows are built alike: a caption, then a box with two pictures whose click handler reads the
// box's selection at that moment and passes it to switchMusic or switchEffects.
void SubPanel::sound() {
    setPanelType(kNoPage);
    const engine::KeyValueStore& settings = engine::KeyValueStore::instance();
    createFontText(tr("item297"), "white_2", 26, {50, 480});
    m_musicCheckBox =
        add<gui::CheckBox>(m_background, at(180, 475).anchor(kBottomLeft).z(1),
                           utils::getPicture("main_guanyinyue.png"), utils::getPicture("main_yinyue.png"));
    m_musicCheckBox->bindEvtClick(this, [this] { switchMusic(m_musicCheckBox->getIsSelect()); });
    createFontText(tr("item298"), "white_2", 26, {50, 360});
    m_effectCheckBox =
        add<gui::CheckBox>(m_background, at(180, 355).anchor(kBottomLeft).z(1),
                           utils::getPicture("main_guanyinxiao.png"), utils::getPicture("main_yinxiao.png"));
    m_effectCheckBox->bindEvtClick(this, [this] { switchEffects(m_effectCheckBox->getIsSelect()); });
    // The boxes start from the stored switches: music from the key "sound", effects from "effect".
    // This method writes neither key itself; changes go through the two handlers.
    m_musicCheckBox->setSelect(settings.getBool("sound"));
    m_effectCheckBox->setSelect(settings.getBool("effect"));
}
