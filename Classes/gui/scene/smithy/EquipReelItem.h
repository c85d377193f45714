// A row of the smithy's reel lists: a compose reel with its description and whether it can be used, or a
// forge reel with the level and the values of what it forges.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

class ComposeReelItem;
class FontText;
class ForgeReelItem;

class EquipReelItem : public gui::Image {
public:
    static constexpr char kUnselectedPicture[] = "team_weixuanzhong.png";
    static constexpr char kSelectedPicture[] = "team_shuxinglan.png";

    explicit EquipReelItem(gui::Root* root, gui::PictureSource background = kUnselectedPicture);
    bool init() override;

    void setClick(bool selected);
    /// For a forge reel: whether it can be forged now.
    void setIsBuild(bool buildable);
    /// `composable`: the bag holds every material. Null changes nothing.
    void setComposeItem(ComposeReelItem* reel, bool composable);
    /// `levelOffset` is the strengthening that the product keeps. Null hides the icon.
    void setReelItem(ForgeReelItem* reel, int levelOffset);

    // What the forms sort and select by.
    std::string reelItemId;
    int equipLevel = -1;
    int buildState = -1;
    engine::Watch<ComposeReelItem> composeReel;

private:
    FontText* createStaticText(const std::string& text, engine::Vec2 point);
    void setStatus(bool usable, const char* usableKey);

    gui::Image* m_icon = nullptr;
    gui::Image* m_qualityFrame = nullptr;
    FontText* m_nameText = nullptr;
    FontText* m_levelText = nullptr;
    FontText* m_valueLines[2] = {};
    FontText* m_statusText = nullptr;
    FontText* m_descriptionText = nullptr;
};
