/*
 * Builds notices from the game's table or from server records, and decides when they are due. Both
 * sources go through makeNotice for the common fields and then add their own times and coloured
 * parts. isDue only asks, while planRepeat moves the start of a repeating notice forward.
 */
#include "Classes/gui/NoticeInfo.h"

#include "Classes/res_mgr/Text.h"
#include "engine/base/Clock.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

// A notice for a time of day is no news any more this many seconds later.
constexpr int kGraceSeconds = 60;

NoticeInfo makeNotice(int showType, int contentType, const std::string& content) {
    NoticeInfo notice;
    notice.showType = showType;
    notice.contentType = static_cast<NOTICETYPE>(contentType);
    const std::string prefix = NoticeInfo::getNoticeType(notice.contentType);
    notice.text = prefix + content;
    notice.tagFonts.emplace(prefix, "yellow_1");
    return notice;
}

// Only hour and minute are replaced, in local time, and the current seconds stay: at 12:00:30 an
// entry for 12:05 gives 12:05:30.
std::time_t todayAt(int hour, int minute) {
    const std::time_t now = engine::Clock::wallSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = hour;
    local.tm_min = minute;
    return std::mktime(&local);
}

}  // namespace

NoticeInfo NoticeInfo::fromTable(const Json::Value& entry) {
    NoticeInfo notice = makeNotice(json::asInt(entry, "showType"), json::asInt(entry, "noticeType"),
                                   json::asString(entry, "text"));
    // Other kinds from the table get no start time here.
    if (notice.showType == NOTICE_SHOW_AT_TIME) {
        notice.startTime = todayAt(json::asInt(entry, "hour"), json::asInt(entry, "minute"));
    }
    for (const Json::Value& part : json::at(entry, "param")) {
        notice.tagFonts.emplace(json::asString(part, "string"), json::asString(part, "key"));
    }
    return notice;
}

NoticeInfo NoticeInfo::fromServer(const Json::Value& record) {
    NoticeInfo notice = makeNotice(json::asInt(record, "type"), json::asInt(record, "contentType"),
                                   json::asString(record, "content"));
    notice.id = json::asString(record, "id");
    notice.startTime = json::asInt64(record, "startTime");
    notice.endTime = json::asInt64(record, "endTime");
    notice.interval = json::asInt(record, "interval");
    for (const Json::Value& part : json::at(record, "extraContents")) {
        notice.tagFonts.emplace(json::asString(part, "content"), json::asString(part, "color"));
    }
    return notice;
}

std::string NoticeInfo::getNoticeType(NOTICETYPE type) {
    // The type comes from data by an unchecked cast, so a number outside the range gets an empty
    // prefix and no text lookup.
    if (type < NOTICE_TYPE_1 || type > NOTICE_TYPE_3) return {};
    return Text::getText("notaic" + std::to_string(type));
}

bool NoticeInfo::isDue(std::time_t now) const {
    switch (showType) {
        case NOTICE_SHOW_ONCE: return true;
        case NOTICE_SHOW_REPEAT: return startTime <= now;
        // A start at 1000 is due from 1000 up to and including 1060.
        case NOTICE_SHOW_AT_TIME: return startTime <= now && startTime >= now - kGraceSeconds;
        default: return false;
    }
}

// Returns whether another showing fits before the end. At 1000 with an interval of 300 the next
// start is 1300; an end of 1300 gives false, one of 1301 true. The start is moved in either case.
bool NoticeInfo::planRepeat(std::time_t now) {
    if (showType != NOTICE_SHOW_REPEAT) return false;
    startTime = now + interval;
    return startTime < endTime;
}
