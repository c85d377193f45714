// The announcements that the server sent with the login reply.
#pragma once

#include <memory>
#include <vector>

#include "Classes/entity/Announcement.h"

class AnnouncementList : public BaseObject {
public:
    explicit AnnouncementList(const Json::Value& list);

    std::vector<std::unique_ptr<Announcement>> m_announcements;
};
