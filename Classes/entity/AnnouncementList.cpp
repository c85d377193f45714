/*
 * Turns a JSON list into Announcement objects through the records::build helper.
 */
#include "Classes/entity/AnnouncementList.h"

#include "Classes/entity/Records.h"

AnnouncementList::AnnouncementList(const Json::Value& list)
    : m_announcements(records::build<Announcement>(list)) {}
