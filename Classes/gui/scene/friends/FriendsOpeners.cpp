// The openers of the friends' screens, the chats, the gifts and the plunder reports.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/friends/ChatForm.h"
#include "Classes/gui/scene/friends/FriendForm.h"
#include "Classes/gui/scene/friends/GiftReportForm.h"
#include "Classes/gui/scene/friends/PresentGiftForm.h"
#include "Classes/gui/scene/friends/ReportForm.h"
#include "Classes/gui/scene/friends/WorldChatForm.h"

// The argument goes to the form's constructor and picks the list shown first; showFriendAskFrom
// opens the same form on the requests received.
FriendForm* UIFactory::showAddFriendFrom() {
    return openForm<FriendForm>(EITEM_ADD_FRIEND);
}

FriendForm* UIFactory::showFriendAskFrom() {
    return openForm<FriendForm>(EITEM_ASK);
}

// Takes no friend: the form reads m_visitRid from the player at the tap that sends.
PresentGiftForm* UIFactory::showPresentGiftForm() {
    return openForm<PresentGiftForm>();
}

GiftReportForm* UIFactory::showGiftReportForm() {
    return openForm<GiftReportForm>();
}

ChatForm* UIFactory::showChatFrom() {
    return openForm<ChatForm>();
}

WorldChatForm* UIFactory::showWorldChatFrom() {
    return openForm<WorldChatForm>();
}

// Opens the form like the others, despite its name.
ReportForm* UIFactory::createReportForm() {
    return openForm<ReportForm>();
}
