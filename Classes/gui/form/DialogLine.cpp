/*
 * Turns a dialogue record into a line that can be shown: the resource id decides the kind, and the
 * marked runs become a list of styles and words. The runs are read while the markers still stand
 * in the text, and the constructor strips the markers afterwards. The player's name goes into the
 * text last.
 */
#include "Classes/gui/form/DialogLine.h"

#include <map>

#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_utils/VekString.h"

namespace {

using vek::VekString;

constexpr std::string_view kRunStart = "<c>";
constexpr std::string_view kRunEnd = "</>";
constexpr std::string_view kPlayerName = "*0*";
constexpr char kPlayerNameStyle[] = "red_1";

DialogLine::Kind kindOf(const std::string& resId) {
    using enum DialogLine::Kind;
    static const std::map<std::string, DialogLine::Kind> kSpecialKinds{
        {"0", PlayerSpeech}, {"f", Tip}, {"q", MessageBox}, {"x", Feature}};
    const auto found = kSpecialKinds.find(resId);
    return found == kSpecialKinds.end() ? Speech : found->second;
}

// A run that is never closed lasts to the end of the text.
std::vector<DialogLine::TextFormat> findRuns(const std::string& raw) {
    std::vector<DialogLine::TextFormat> runs;
    for (std::size_t start = raw.find(kRunStart); start != std::string::npos;) {
        const std::size_t keyOpen = raw.find('<', start + kRunStart.size());
        // When no '<' follows, keyOpen is npos, and a search from there gives npos too, so the one
        // test below covers both.
        const std::size_t keyClose = raw.find('>', keyOpen);
        if (keyClose == std::string::npos) break;
        const std::size_t end = raw.find(kRunEnd, keyClose);
        // For "<c><red_1>a run</>" keyOpen is 3, keyClose 9 and end 15: the key is 5 characters
        // from 4, and the words 5 from 10. Without an end marker the count runs past the text, and
        // substr() clips it.
        runs.push_back(
            {raw.substr(keyOpen + 1, keyClose - keyOpen - 1), raw.substr(keyClose + 1, end - keyClose - 1)});
        start = raw.find(kRunStart, end);
    }
    return runs;
}

}  // namespace

DialogLine::DialogLine(const Json::Value& record, const std::string& playerName)
    : text(json::asString(record, "dialogue")),
      runs(findRuns(text)),
      speaker(json::asString(record, "name")),
      portrait(json::asString(record, "resId")) {
    // Set here and not in the initialiser list, as kind is declared before portrait and would be
    // initialised ahead of it.
    kind = kindOf(portrait);
    if (kind == Kind::PlayerSpeech) speaker = playerName;

    for (const TextFormat& run : runs) {
        VekString::replace(text, kRunStart, "");
        VekString::replace(text, "<" + run.fontKey + ">", "");
        VekString::replace(text, kRunEnd, "");
    }
    if (text.find(kPlayerName) != std::string::npos) {
        VekString::replace(text, kPlayerName, playerName);
        runs.insert(runs.begin(), {kPlayerNameStyle, playerName});
    }
}
