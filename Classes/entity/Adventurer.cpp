/*
 * Prepares an adventurer's JSON for the screens and turns trait numbers into names and picture
 * files. The constructor stores `stunt` as text and then has setAdventurerImg look up the kind by
 * `resID` and write two pictures into the same JSON. The static name and picture lookups need no
 * object and use pick or pickText, so a number outside a table gets a fallback instead of reading
 * past its end.
 */
#include "Classes/entity/Adventurer.h"

#include <algorithm>
#include <span>

#include "Classes/res_mgr/ConfigDataCenter.h"
#include "Classes/res_mgr/Text.h"
#include "engine/base/Console.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

// Each table is numbered from 1, as the server numbers qualities and occupations.
constexpr const char* kQualityLetters[] = {"D", "C", "B", "A", "S"};
constexpr const char* kQualityBadges[] = {"all_D.png", "all_C.png", "all_B.png", "all_A.png", "all_S.png"};
constexpr const char* kCardGrounds[] = {"battle_D.png", "battle_C.png", "battle_B.png", "battle_A.png",
                                        "battle_S.png"};
// The position is the occupation number, so the order matters: 3 is item136 and 4 is item135.
constexpr const char* kOccNames[] = {"item133", "item134", "item136", "item135"};
constexpr const char* kSubOccNames[] = {"item272", "item266", "item265", "item269"};
constexpr const char* kOccIcons[] = {"all_sword.png", "all_gun.png", "all_scholar.png", "all_rogue.png"};
constexpr const char* kOccTeamIcons[] = {"team_sword.png", "team_gun.png", "team_scholar.png",
                                         "team_rogue.png"};
constexpr const char* kSubOccIcons[] = {"all_duoshou.png", "all_gongjiang.png", "all_canmou.png",
                                        "all_mushi.png"};
constexpr const char* kSubOccTeamIcons[] = {"team_duoshou.png", "team_gongjiang.png", "team_jianzhang.png",
                                            "team_chuanjiaoshi.png"};

constexpr char kBlank[] = " ";

using Table = std::span<const char* const>;

const char* pick(Table table, int number, const char* fallback = kBlank) {
    // In a table of five, 1 gives the first entry and 5 the last, while 0, 6 and negative numbers
    // give the fallback.
    return number >= 1 && number <= std::ssize(table) ? table[number - 1] : fallback;
}

std::string pickText(Table keys, int number) {
    // The null fallback tells an unknown number apart, so that the blank is not looked up as a
    // text key.
    const char* key = pick(keys, number, nullptr);
    return key ? Text::getText(key) : kBlank;
}

}  // namespace

Adventurer::Adventurer(const Json::Value& json) : JsonWraper(json) {
    json::edit(m_json, "stunt") = json::asString(json, "stunt");
    // With an empty `resID` there is no kind to look up, so the pictures are left alone.
    if (json::at(json, "resID") != "") setAdventurerImg();
}

void Adventurer::setAdventurerImg() {
    const Json::Value& kind =
        json::at(ConfigDataCenter::instance()->playerNormal(), json::asString(m_json, "resID"));
    // Without the check, a kind that has no `quality` would count as 0 and a hero of quality 1 as
    // raised. A kind of "B" is 3, so a hero of 4 is raised and one of 3 is not.
    const bool raised = json::has(kind, "quality") &&
                        getIntQuality(json::asString(kind, "quality")) < json::asInt(m_json, "quality");
    m_json["icon"] = json::asString(kind, raised ? "upHImg" : "headImg");
    m_json["img"] = json::asString(kind, raised ? "upBImg" : "bodyImg");
}

int Adventurer::getIntQuality(const std::string& letter) {
    const auto found = std::find(std::begin(kQualityLetters), std::end(kQualityLetters), letter);
    return found == std::end(kQualityLetters) ? 0 : static_cast<int>(found - kQualityLetters) + 1;
}

std::string Adventurer::getQualityImgPath(int quality) {
    // Quality 5 gives all_S.png and 0 an empty string; 6 and above go on to the log line and the
    // default badge.
    if (quality <= std::ssize(kQualityBadges)) return pick(kQualityBadges, quality, "");
    engine::console::info("quality>4");
    return "all_A.png";
}

std::string Adventurer::getSmallerQualityImgPath(int quality) {
    return getQualityImgPath(quality);
}

std::string Adventurer::getQualityBackImge(int quality) {
    return pick(kCardGrounds, quality, "all_landi.png");
}

std::string Adventurer::getOcc(int occ) {
    return pickText(kOccNames, occ);
}

std::string Adventurer::getSubOcc(int subOcc) {
    return pickText(kSubOccNames, subOcc);
}

std::string Adventurer::getOccImgPath(int occ, bool all) {
    return pick(all ? kOccIcons : kOccTeamIcons, occ);
}

std::string Adventurer::getSubOccImgPath(int subOcc) {
    return pick(kSubOccTeamIcons, subOcc);
}

std::string Adventurer::getSubOccImgPath(int subOcc, bool all) {
    return all ? pick(kSubOccIcons, subOcc) : kBlank;
}

engine::Color3 Adventurer::getColor(int kind) {
    switch (kind) {
        case 0: return engine::kWhite;
        case 1: return engine::kGreen;
        default: return engine::kRed;
    }
}
