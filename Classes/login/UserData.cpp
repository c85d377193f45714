#include "Classes/login/UserData.h"

#include <json/writer.h>

#include <fstream>

#include "engine/io/Files.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_utils/Log.h"

namespace {

constexpr const char* kImeiWhenUnknown = "98188729";

}  // namespace

void UserData::setPhoneIMEI(const char* imei) {
    m_phoneIMEI = *imei ? imei : kImeiWhenUnknown;
}

void UserData::init() {
    if (m_data) return;
    m_data.emplace();

    // Opening for appending creates a missing file, but not its folder.
    if (!std::ofstream(engine::files::fullPath(m_path), std::ios::app)) return;
    const std::string text = engine::files::read(m_path).value_or("");
    if (!text.empty() && !json::parse(text, *m_data))
        Log::assertError("invalid json resource file '%s'.", m_path);
}

std::string UserData::getData(const std::string& key) {
    init();
    return json::asString(*m_data, key);
}

void UserData::writeData(const std::string& key, const std::string& value) {
    init();
    json::edit(*m_data, key) = value;
}

void UserData::flush() {
    init();
    std::ofstream(engine::files::fullPath(m_path)) << Json::StyledWriter().write(*m_data);
}
