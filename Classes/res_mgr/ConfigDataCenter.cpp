/*
 * Opens and purges JSON tables through the shared JsonReader and runs the timed loading steps.
 * table() and purge() both build the path with pathOf(), so a purge names the same file that the
 * accessor opened.
 */
#include "Classes/res_mgr/ConfigDataCenter.h"

#include "Classes/res_mgr/ShopItemInfo.h"
#include "Classes/res_mgr/Text.h"
#include "tarsex/serializers/JsonReader.h"
#include "tarsex/tarsex_utils/Log.h"

namespace {

// The labels of the timed loading steps: the Chinese words for "text" and "shop", in GBK.
constexpr const char* kTextStepLabel = "\xCE\xC4\xB1\xBE";
constexpr const char* kShopStepLabel = "\xC9\xCC\xB5\xEA";

// For example, "shop_config" becomes "datas/json/shop_config.json".
std::string pathOf(const std::string& tableName) {
    return "datas/json/" + tableName + ".json";
}

}  // namespace

ConfigDataCenter::ConfigDataCenter() : m_shopItemInfo(std::make_unique<ShopItemInfo>()) {}

ConfigDataCenter::~ConfigDataCenter() {
    JsonReader::instance()->purgeAll();
}

// Meant to run once: create() appends, so a second call would list the goods again.
void ConfigDataCenter::loadConfig() {
    const long textStart = Log::timeTestBegin(kTextStepLabel);
    Text::instance()->init();
    Log::instance()->timeTestEnd(textStart);

    const long shopStart = Log::timeTestBegin(kShopStepLabel);
    m_shopItemInfo->create();
    Log::instance()->timeTestEnd(shopStart);
}

void ConfigDataCenter::loadShopAvatar() {
    m_shopItemInfo->initAvatar();
}

// This file lies outside datas/json, so its path is given in full and not through pathOf().
const Json::Value& ConfigDataCenter::initNet() const {
    return *JsonReader::instance()->open("datas/net.json");
}

Json::Value& ConfigDataCenter::table(const std::string& name) {
    return *JsonReader::instance()->open(pathOf(name));
}

void ConfigDataCenter::purge(const std::string& name) {
    JsonReader::instance()->purge(pathOf(name));
}
