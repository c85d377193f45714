// The smithy's compose tab: the bag's compose reels, the materials of the chosen one against what the bag
// holds, and the making of its scroll, which the player plays in two taps.
#pragma once

#include <string>
#include <vector>

#include "Classes/gui/scene/smithy/ChosenReel.h"
#include "tarsex/tarsex_gui/controls/Image.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class ComposeReelItem;
class EquipReelItem;
class FontText;
class ImageEx;
class MakingMask;

namespace gui {
class Button;
class ScrollView;
}  // namespace gui

class ComposeForm : public gui::Form {
public:
    static constexpr int kMaterialSlots = 3;

    using Form::Form;

    bool init() override;
    void update(float seconds) override;

    /// Rebuilds the list from the bag and chooses its first row.
    void updateItem();
    /// Chooses the row of the reel with this "itemID"; an empty id does nothing.
    void setSelectItem(const std::string& itemID);

    bool isExistItem(const std::string& itemID) const;
    /// Whether the bag holds every material of the reel.
    static bool isCompose(const ComposeReelItem* reel);

private:
    void buildBoard();
    void buildMaterialSlots();
    void buildMask();

    void setPanelText();
    void showMaterText(int slot, const std::string& materialID, int need);
    void select(EquipReelItem* row);
    void refreshComposeBtn();
    void beginAction();

    void onBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onComposeBtnClicked();
    void onMaskImageClicked();
    void onSmithClicked(BaseObject* sender, const vek::EventArg& arg);
    void onSkillClicked(BaseObject* sender, const vek::EventArg& arg);
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onConfirmCallBack();
    void onCompseSucc();
    void onActionCallBack();

    gui::Widget* m_backPanel = nullptr;
    gui::Button* m_composeBtn = nullptr;
    gui::ScrollView* m_reelList = nullptr;
    gui::Widget* m_materialLines[kMaterialSlots] = {};
    FontText* m_materialTexts[kMaterialSlots] = {};
    FontText* m_dropTexts[kMaterialSlots] = {};
    ImageEx* m_materialFrames[kMaterialSlots] = {};
    gui::Image* m_materialIcons[kMaterialSlots] = {};
    MakingMask* m_mask = nullptr;

    std::vector<EquipReelItem*> m_reelItems;
    smithy::ChosenReel<ComposeReelItem> m_selectedReel;
    std::string m_productId;
    bool m_busy = false;
    int m_tapCount = 0;
    int m_actionCount = 0;
};
