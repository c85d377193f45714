/*
 * Looks labels up in the text table and reports a missing key to an optional observer. A key whose
 * value is null counts as missing too. The observer sits in a function-local static, created on
 * first use.
 */
#include "Classes/res_mgr/Text.h"

#include <utility>

#include "Classes/res_mgr/ConfigDataCenter.h"

namespace {

Text::MissingKeyObserver& missingKeyObserver() {
    static Text::MissingKeyObserver current;
    return current;
}

}  // namespace

std::string Text::getText(const std::string& key) {
    const Json::Value& text = json::at(ConfigDataCenter::instance()->text(), key);
    if (text.isNull() && missingKeyObserver()) missingKeyObserver()(key);
    return json::asString(text);
}

Text::MissingKeyObserver Text::setMissingKeyObserver(MissingKeyObserver observer) {
    return std::exchange(missingKeyObserver(), std::move(observer));
}
