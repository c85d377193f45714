// The forge: a forge reel, the piece of equipment that it reforges and three kinds of goods make a better
// piece. It shows one reel, or with none given the bag's forge reels to choose from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/gui/scene/smithy/ChosenReel.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_gui/common/UILayout.h"
#include "tarsex/tarsex_gui/controls/Image.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class EquipItem;
class EquipReelItem;
class FontText;
class ForgeReelItem;
class GBEventArg;
class MakingMask;

namespace gui {
class Button;
class ScrollView;
}  // namespace gui

class ConsolidateForm : public gui::Form {
public:
    static constexpr int kMaterialRows = 4;

    using Form::Form;

    bool init() override;
    void update(float seconds) override;

    /// The reel that forges what the teammate `teammateID` wears in `slot` (an EquipTye).
    void setSelectItem(const std::string& reelID, int slot, const std::string& teammateID);
    /// A reel of the bag, whose base piece is the bag's most strengthened one.
    void setSelectItem(const std::string& reelID);

    /// What the teammate wears in the kept slot, or null.
    EquipItem* getEquipByTeammateId(const std::string& teammateID) const;
    /// A base piece is there, and the bag holds every other material.
    bool isCanBuild(const ForgeReelItem* reel) const;

    // Filling the panel and the material rows.
    void setPanelText();
    void setReelItemInfo(int levelOffset);
    void showMaterText(int row, const std::string& id, const std::string& name, const std::string& count);
    static std::string getFileName(const std::string& id);

private:
    void buildLayout();
    void buildMask();
    /// A form that has been given no reel by the end of the frame in which it opened lists the bag's.
    void showReelsUnlessGiven();
    void buildReelList();
    void onReelClicked(BaseObject* sender, const vek::EventArg& arg);

    EquipItem* baseOf(const ForgeReelItem* reel) const;
    static int levelOffsetOf(const EquipItem* base);
    void gotoLevels(int row, const std::string& dropID, const std::string& name, const std::string& quality);

    void onComposeClicked(BaseObject* sender, const vek::EventArg& arg);
    void onSmithBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onBuildBtnClicked();
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onMaskImageClicked();
    void onFramClick(BaseObject* sender, const vek::EventArg& arg);
    void onDropTextClick(BaseObject* sender, const vek::EventArg& arg);
    void onMaterTextClick(BaseObject* sender, const vek::EventArg& arg);
    void onMaterialRowClick(int row, const vek::EventArg& arg);
    void onConfirmCallBack(BaseObject* sender, const vek::EventArg& arg);
    void onConsolidataSucc(const GBEventArg& arg);
    void onActionCallBack();
    void onConfirmClick(MBCLICK_TYPE button);
    void onShopClick(MBCLICK_TYPE button);

    gui::UILayout m_elements;
    gui::Button* m_buildBtn = nullptr;
    std::array<gui::Image*, kMaterialRows> m_materialFrames{};
    std::array<FontText*, kMaterialRows> m_materialTexts{};
    std::array<FontText*, kMaterialRows> m_dropTexts{};
    std::array<gui::Image*, kMaterialRows> m_materialIcons{};
    gui::Image* m_equipIcon = nullptr;
    MakingMask* m_mask = nullptr;
    gui::ScrollView* m_reelList = nullptr;
    std::vector<EquipReelItem*> m_reelRows;

    smithy::ChosenReel<ForgeReelItem> m_selectedReel;
    std::string m_productId;  ///< The equipment that the forging under way makes.
    std::string m_teammateReelId;
    int m_equipSlot = -1;
    std::string m_teammateId;
    int m_baseLevel = 0;
    std::string m_baseQuality;
    std::array<std::string, kMaterialRows> m_dropIds;
    std::array<std::string, kMaterialRows> m_materialNames;
    std::string m_dropMissionId;
    engine::Watch<EquipItem> m_forgedEquip;
    bool m_busy = false;
};
