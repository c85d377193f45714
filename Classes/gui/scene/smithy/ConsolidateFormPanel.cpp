// The forge's panel of what the shown reel makes, and its four material rows.
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/ForgeReelItem.h"
#include "Classes/entity/GoodsItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/smithy/ConsolidateForm.h"
#include "Classes/gui/scene/smithy/SmithyLook.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr Size kMaterialIconSize{70, 70};

Kitbag& bag() {
    return *thePlayer().m_kitbag;
}

}  // namespace

// With no reel chosen it leaves the panel as it is. Material 0 is the base piece, so its level in
// the item table becomes the kept base level; the loop then fills every row from the reel's
// parallel id, name and count arrays.
void ConsolidateForm::setPanelText() {
    if (!m_selectedReel) return;
    m_baseLevel = json::asInt(smithy::itemEntry(m_selectedReel->m_materialIDs[0]), "level");
    for (int i = 0; i < kMaterialRows; ++i) {
        showMaterText(i, m_selectedReel->m_materialIDs[i], m_selectedReel->m_materialNames[i],
                      m_selectedReel->m_materialCounts[i]);
    }
}

std::string ConsolidateForm::getFileName(const std::string& id) {
    return json::asString(smithy::itemEntry(id), "iconPath");
}

// Row 0 stands for the base piece, of which one is there or none; the other rows count goods in
// the bag. The row's plain name and drop id are kept beside what is drawn, so `name` goes into the
// member before any suffix is added.
void ConsolidateForm::showMaterText(int row, const std::string& id, const std::string& name,
                                    const std::string& count) {
    m_materialNames[row] = name;
    std::string shown = name;
    int have = 0;
    const Json::Value& entry = smithy::itemEntry(id);
    if (row == 0) {
        if (const EquipItem* base = baseOf(m_selectedReel)) {
            have = 1;
            // A base piece strengthened to 3 is drawn as its name and "+3"; at 0 nothing is added.
            if (const int upLevel = base->queryInt("upLevel")) shown += "+" + std::to_string(upLevel);
        }
        m_baseQuality = json::asString(entry, "quality");
    } else if (const GoodsItem* goods = bag().getGoodsItemByResID(id)) {
        // The count is asked for by the goods' own itemID, which is why the goods are first looked
        // up by the resource id that the recipe gives. Without such goods `have` stays 0.
        have = bag().getGoodsItemCount(goods->queryStr("itemID"));
    }
    m_dropIds[row] = json::asString(entry, "dropID");

    smithy::showMaterialCount(m_materialTexts[row], shown, have, count);
    m_materialTexts[row]->setVisible(true);
    m_dropTexts[row]->setText(json::asString(entry, "dropMission"));
    m_dropTexts[row]->setVisible(true);
    gui::Image* icon = m_materialIcons[row];
    icon->setPicture(getFileName(id));
    m_materialFrames[row]->setVisible(true);
    // The size must be read after `setPicture`, as it belongs to the new icon. Each side gets its
    // own factor: a picture of 100 by 50 is scaled by 0.7 and 1.4 to fill 70 by 70.
    const Size size = icon->getContentSize();
    icon->isSeparateScale(true);
    icon->separateScaleX(kMaterialIconSize.width / size.width);
    icon->separateScaleY(kMaterialIconSize.height / size.height);
}

// Needs a chosen reel, whose record it reads at once. `levelOffset` goes into both the product's
// name and its values.
void ConsolidateForm::setReelItemInfo(int levelOffset) {
    const Json::Value& reel = *m_selectedReel->m_config;
    std::string name = json::asString(reel, "equipname");
    if (levelOffset > 0) name += "+" + std::to_string(levelOffset);
    auto* nameText = m_elements.get<FontText>("EquipNameText");
    nameText->setText(name);
    nameText->setKey(qualityColour(json::asString(reel, "quality")));

    const Json::Value& product = smithy::itemEntry(json::asString(reel, "equipID"));
    m_equipIcon->setPicture(json::asString(product, "iconPath"));
    const int type = json::asInt(product, "type");
    // A product whose strlevel is 10, with an offset of 3, takes its values from the row of level
    // 13.
    const int level = json::asInt(product, "strlevel") + levelOffset;
    m_elements.get<FontText>("EntryStr1")->setText(tr("item41"));
    m_elements.get<FontText>("EntryValue1")->setText(std::to_string(json::asInt(reel, "equiplevel")));
    // Shown again on every call, because the loop below hides this row for a product with a single
    // attribute.
    m_elements.get("EntryStr3")->setVisible(true);
    m_elements.get("EntryValue3")->setVisible(true);

    const auto lines = smithy::attributeLines(type);
    if (lines.empty()) return;
    const Json::Value& values = smithy::valueRow(type, level);
    for (int i = 0; i < 2; ++i) {
        const std::string number = std::to_string(i + 2);
        auto* label = m_elements.get<FontText>("EntryStr" + number);
        auto* value = m_elements.get<FontText>("EntryValue" + number);
        if (i >= std::ssize(lines)) {
            label->setVisible(false);
            value->setVisible(false);
            continue;
        }
        label->setText(tr(lines[i].labelKey));
        value->setText("+" + std::to_string(json::asInt(values, lines[i].member)));
    }
    if (isCanBuild(m_selectedReel)) m_buildBtn->setEnable(true);
}
