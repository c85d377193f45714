// Named strings kept in one JSON file on the device's shared storage, and the phone's IMEI.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>

#include "tarsex/tarsex_utils/Singleton.h"

inline constexpr const char* USER_DATA_FILE = "/sdcard/keltra/user.dat";

class UserData : public vek::Singleton<UserData> {
public:
    void setPhoneIMEI(const char* imei);
    const std::string& getPhoneIMEI() const { return m_phoneIMEI; }

    /// Loads the file once. Every operation below does so by itself.
    void init();

    /// Empty for a key that the file lacks.
    std::string getData(const std::string& key);
    /// In memory only, until `flush`.
    void writeData(const std::string& key, const std::string& value);
    void flush();

private:
    std::optional<Json::Value> m_data;
    std::string m_path = USER_DATA_FILE;
    std::string m_phoneIMEI = "123456";
};
