/*
 * Lists the player's announcements as buttons and shows the text of the chosen one beside them.
 * Each PushProject keeps only an index; a click passes it to PushDetails, which looks the
 * announcement up again. The indexes therefore hold only as long as the list keeps its order.
 */
#include "Classes/gui/scene/daily/SystemSetMent.h"

#include "Classes/entity/AnnouncementList.h"
#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

namespace {

constexpr Size kInnerSize{926, 556};
constexpr Size kListFrameSize{244, 552};
constexpr Size kListSize{234, 500};
constexpr Size kDetailsSize{680, 556};
constexpr float kContentWidth = 600;
constexpr int kNewFlag = 1;

const std::vector<std::unique_ptr<Announcement>>& announcements() {
    return thePlayer().m_announcementList->m_announcements;
}

}  // namespace

PushProject::PushProject(gui::Root* root) : Button(root, utils::getPicture("quest_weixuanzhong.png")) {}

bool PushProject::init() {
    Button::init();
    const auto [width, height] = getContentSize();
    m_newMark = addImage(this, "friend_new.png", unplaced().z(2).hidden());
    // Placed in a second step because its own width is needed: on a button 230 wide, a mark of 40
    // gets its middle at 210 and ends flush with the right edge.
    place(m_newMark, at(width - m_newMark->getContentSize().width * 0.5f, height * 0.7f));
    m_titleText = addText(this, "", {"white_3", 24}, centreOf(this).z(1));
    return true;
}

void PushProject::setItem(const std::string& title, int index) {
    m_index = index;
    m_titleText->setText(title);
}

// Changes only this entry's picture; that a single entry looks chosen is up to the form, which
// resets the others first.
void PushProject::setClick(bool chosen) {
    setDisplayFrame(utils::getPicture(chosen ? "quest_xuanzhong.png" : "quest_weixuanzhong.png"));
}

void PushProject::setFinishFlag(bool shown) {
    m_newMark->setVisible(shown);
}

bool PushDetails::init() {
    if (!Widget::init()) return false;
    setOpacity(0);
    setContentSize(kDetailsSize);
    auto* frame = addPanel(this, "all_di6_", kAllPieces, kDetailsSize, centreOf(this));
    const auto [width, height] = kDetailsSize;
    m_titleText = addText(frame, "", {"brown_1", 26}, at(width * 0.06f, height * 0.86f).anchor(kLeft).z(1));
    addTiled(frame, "all_shengluexian.png", {kContentWidth, gui::kAutoSize}, at(width * 0.5f, height * 0.8f));
    // Held by its top left corner, so a longer text grows downwards and its first line stays under
    // the dividing line.
    m_contentText = addText(frame, "", {"brown_1", 24, kContentWidth},
                            at(width * 0.07f, height * 0.75f).anchor(kTopLeft).z(1));
    return true;
}

void PushDetails::setTitle(int index) {
    // An index outside the list leaves the texts as they are. std::ssize is signed, so it compares
    // correctly with an int.
    if (index < 0 || index >= std::ssize(announcements())) return;
    const Announcement& announcement = *announcements()[index];
    m_titleText->setText(announcement.queryStr("inTitle"));
    m_contentText->setText(announcement.queryStr("content"));
}

bool SystemSetMent::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("activity_gonggao.png");
    addPanel(m_board, "all_di1_", kCornerEdgeAndCentre, kInnerSize, at(483, 300));
    auto* listFrame = addPanel(m_board, "all_di10_", kCornerEdgeAndCentre, kListFrameSize, at(146, 300).z(1));
    m_titleList = add<gui::ScrollTreeView>(listFrame, at(122, 290), kListSize);
    // Beside the list, from x 266 to 946.
    m_details = add<PushDetails>(m_board, at(266 + kDetailsSize.width / 2, 298).z(1));
    addImage(listFrame, "all_huadongshiyi.png", at(listFrame, 0.5f, 0.05f).rotated(-90));
    // Must come after both the list and the details are created, because it adds to the one and
    // sets the title of the other.
    Onupdates();
    return true;
}

void SystemSetMent::Onupdates() {
    for (int i = 0; i < std::ssize(announcements()); ++i) {
        const Announcement& announcement = *announcements()[i];
        auto* entry = createInst<PushProject>(getRoot());
        entry->setFinishFlag(announcement.queryInt("flag") == kNewFlag);
        entry->setItem(announcement.queryStr("mainTitle"), i);
        // The first announcement starts out chosen, so the details match the marked entry. With no
        // announcements the loop does not run and the details stay blank.
        if (i == 0) {
            entry->setClick(true);
            m_details->setTitle(0);
        }
        entry->bindEvtClick(this, &SystemSetMent::onChildBtnClicked);
        m_titleList->addItem(entry);
    }
}

void SystemSetMent::initChildsClick() {
    for (const engine::Ptr<gui::Widget>& row : m_titleList->findParents()) {
        // Rows of any other type are passed over.
        if (auto* entry = dynamic_cast<PushProject*>(row.get())) entry->setClick(false);
    }
}

void SystemSetMent::onChildBtnClicked(BaseObject* sender, const vek::EventArg&) {
    // Clears every entry before marking the clicked one; the other way round would unmark it
    // again.
    initChildsClick();
    // The cast relies on this handler being bound only to PushProject entries, as Onupdates does.
    auto* entry = static_cast<PushProject*>(sender);
    entry->setClick(true);
    m_details->setTitle(entry->index());
}
