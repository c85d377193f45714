#include "Classes/entity/AnnouncementList.h"

AnnouncementList::AnnouncementList(const Json::Value& list) {
    for (const Json::Value& record : list) m_announcements.push_back(std::make_unique<Announcement>(record));
}
