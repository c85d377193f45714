// An announcement that waits for its time to scroll across the screen.
#pragma once

#include <json/forwards.h>

#include <ctime>
#include <map>
#include <string>

enum NoticeShowType : int {
    NOTICE_SHOW_ONCE = 1,
    NOTICE_SHOW_REPEAT = 2,
    NOTICE_SHOW_AT_TIME = 3,
};

/// Chooses the prefix.
enum NOTICETYPE : int {
    NOTICE_TYPE_1 = 1,
    NOTICE_TYPE_2 = 2,
    NOTICE_TYPE_3 = 3,
};

struct NoticeInfo {
    /// An entry of the notice table, whose time of day means today.
    static NoticeInfo fromTable(const Json::Value& entry);
    static NoticeInfo fromServer(const Json::Value& record);
    /// The prefix; empty for an unknown type.
    static std::string getNoticeType(NOTICETYPE type);

    bool isDue(std::time_t now) const;
    /// Plans the next showing after one at `now`. False when there is none.
    bool planRepeat(std::time_t now);

    int showType = 0;  ///< a NoticeShowType; with any other value it is never due
    NOTICETYPE contentType{};
    std::time_t startTime = 0;
    std::time_t endTime = 0;  ///< no repeat is planned at or after it
    int interval = 0;         ///< seconds between repeats
    std::string id;
    std::string text;                             ///< with its prefix
    std::map<std::string, std::string> tagFonts;  ///< font keys by the part of the text that they colour
};
