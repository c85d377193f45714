// Covers and pauses the current screen while textures are rebuilt.
#pragma once

#include "tarsex/tarsex_utils/BaseObject.h"
#include "tarsex/tarsex_utils/Singleton.h"

namespace gui {
class Form;
}

class ReloadMgr : public vek::Singleton<ReloadMgr, BaseObject> {
public:
    /// Starts afresh if a reload is under way.
    void reloadAllTextures();

private:
    void loadTexture();

    engine::Watch<gui::Form> m_reloadingForm;
};
