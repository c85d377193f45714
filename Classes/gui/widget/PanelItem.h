// The panel beside a clicked slot: what an item is, and the buttons that fit it and the place where it is
// shown.
#pragma once

#include <json/forwards.h>

#include <array>
#include <memory>
#include <string>

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;
class Item;
class Teammate;

namespace gui {
class Button;
}

/// Where the panel is shown.
enum SPACE_TYPE : int { SPACE_BAG = 1, SPACE_SHIP_BAG = 2, SPACE_EQUIPPED = 3 };

struct GBEventEquipPutonArg : vek::EventArg {
    const Item* item = nullptr;
};

/// The owner fills, places and shows it. Selling, buying and unlocking send their own requests.
class PanelItem : public gui::Widget {
public:
    /// The second button of a worn item.
    enum Mode { MODE_NONE = 0, MODE_SMITH = 1, MODE_STRENGTHEN = 2 };

    explicit PanelItem(gui::Root* root);
    ~PanelItem() override;
    bool init() override;

    /// `extraRate` is what the officer adds to a figurehead's chance, in percent. Null changes nothing.
    void setItemInfo(const Item* item, SPACE_TYPE space, int mode = MODE_NONE, float extraRate = 0);
    /// Shows a sailor.
    void setTeammateInfo(Teammate* teammate, SPACE_TYPE space);
    /// Offers the plainest piece for an empty slot, from 0 to 3, of the teammate.
    void setEquipItem(int slot, Teammate* teammate);

    /// The font key of a quality from 1 to 5; empty for any other.
    static std::string getColor(int quality);

    void bindEvtEquipPuton(auto* listener, auto handler) {
        m_evtEquipPuton.bind(listener, std::move(handler));
    }
    void bindEvtEquipTakeoff(auto* listener, auto handler) {
        m_evtEquipTakeoff.bind(listener, std::move(handler));
    }

    // The owner binds the first three, and its tutorial points at the fourth.
    gui::Button* m_useBtn = nullptr;
    gui::Button* m_advanceBtn = nullptr;
    gui::Button* m_smithBtn = nullptr;
    gui::Button* m_putOnBtn = nullptr;

    // Of the teammate on whose screen the panel stands.
    int m_ownerLevel = 0;
    int m_ownerOcc = 0;

private:
    static constexpr int kRows = 4;
    static constexpr float kLeftButton = 0.25f, kMiddleButton = 0.5f, kRightButton = 0.75f;
    static constexpr const char* kPlain = "white_1";
    static constexpr const char* kBonus = "green_1";
    static constexpr const char* kUnmet = "red_1";

    struct Row {
        FontText* name = nullptr;
        FontText* value = nullptr;
    };

    // PanelItem.cpp: the parts, and what the buttons do
    void buildTexts();
    void buildButtons();
    FontText* addParagraph(int zOrder);
    void InitCtrlVisible(bool visible);
    float CalculatePointY(int row) const;
    void setPanelType();
    void showButton(gui::Button* button, float widthFraction);
    void showName(const std::string& name, const std::string& quality, const char* colorColumn = "color");
    void showPrice(long long price);
    void hidePrice();
    void showRow(int row, const std::string& name, const std::string& value, const char* valueKey = kPlain);
    void showBonusRow(int row, const std::string& name, const std::string& value);
    void hideRowsFrom(int row);
    void showEffect(int row, const std::string& label, const std::string& text, const char* fontKey = kPlain);
    void showUsage(int row, const std::string& usage, const Json::Value& config);
    void showDescription(const Json::Value& config);

    void OnSellBtnClicked();
    void onPutOnClicked();
    void onTakeoffClicked();
    void onBuyClicked();
    void onUnLockClicked();

    // PanelItemFillers.cpp: what each kind of item shows
    void setEquipItemInfo(const Item& item, int type);
    void SetGoodsItemInfo(const Item& item, int type);
    void SetPropItemInfo(const Item& item);
    void SetReelItemInfo(const Item& item);
    void SetSynthesesItemInfo(const Item& item);
    void setSoulItemInfo(const Item& item);
    void setShipEquipInfo(const Item& item);
    void setShipHeadInfo(const Item& item);
    void showStack(const Item& item, int countRow);
    void showSaleOf(const Item& item, gui::Button* action);
    void showShipEquipHead(const Item& item, int type);

    engine::Watch<const Item> m_item;
    std::unique_ptr<Item> m_buyItem;
    engine::Watch<Teammate> m_teammate;
    SPACE_TYPE m_spaceType = SPACE_BAG;
    int m_mode = MODE_NONE;
    float m_extraRate = 0;

    FontText* m_nameText = nullptr;
    FontText* m_priceText = nullptr;
    gui::Widget* m_coinIcon = nullptr;
    std::array<Row, kRows> m_rows;
    FontText* m_effectLabel = nullptr;
    FontText* m_effectText = nullptr;
    FontText* m_desText = nullptr;
    gui::Button* m_sellBtn = nullptr;
    gui::Button* m_takeOffBtn = nullptr;
    gui::Button* m_unlockBtn = nullptr;
    gui::Button* m_buyBtn = nullptr;

    vek::Event<GBEventEquipPutonArg> m_evtEquipPuton{this};
    vek::Event<GBEventEquipPutonArg> m_evtEquipTakeoff{this};
};
