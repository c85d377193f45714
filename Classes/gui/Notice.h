// The dark bar across which notices scroll from right to left. It shows only while it carries one.
#pragma once

#include "engine/scene/Layer.h"

class FontText;
struct NoticeInfo;

class Notice : public engine::ColorLayer {
public:
    Notice();

    /// Sends the notice across, behind those that are still on their way.
    void scroll(const NoticeInfo& notice);

private:
    FontText* addFontText(const NoticeInfo& notice);
    float getNoticePositionX() const;
    void onCrossed(engine::Node* text);
};
