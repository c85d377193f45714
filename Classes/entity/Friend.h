// Another player as the friend lists describe them.
#pragma once

#include "Classes/JsonWraper.h"
#include "Classes/entity/Entity.h"

class Friend : public JsonWraper<Entity> {
public:
    explicit Friend(const Json::Value& json);

    /// The name of the head picture.
    std::string getImgPath() const;
    int getVIPLevel() const;
    /// Whether a chat line of this friend is still unread.
    bool getIsHaveNews() const;
    void setReadNews();

    bool m_onLine;
};
