/*
 * Turns one report into a row. setValue reads the report and makes the texts and the button,
 * writeSentence or writeTour picks the words and their order by kind, and setValue then lines the
 * parts up from left to right. Taps fire one of two events that carry no data: the listener reads
 * switchState, treasureListId, param1 and fRID from the row, so these have to be set before the
 * event fires.
 */
#include "Classes/gui/scene/friends/ReportItem.h"

#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/friends/ReportRows.h"

namespace {

constexpr int kFontSize = 26;
constexpr float kButtonX = 0.9f;
constexpr float kButtonOffset = 15;
constexpr float kSentenceX = 0.17f;
constexpr float kAgeX = 0.08f;
constexpr float kAgeOffset = -5;
// The highest kind that setValue accepts. A new kind needs this raised and a case in writeSentence
// or writeTour.
constexpr int kKinds = 7;

// The values are those of "fpType" in the report, and their order counts: setValue takes
// everything from REPORT_TOUR_FOUND on for a tour.
enum ReportKind : int {
    REPORT_ROBBED_SEEN = 1,
    REPORT_ROBBED_AGAIN = 2,
    REPORT_ROBBED = 3,
    REPORT_TOUR_FOUND = 4,
    REPORT_TOUR_MISSED = 5,
    REPORT_TOUR_BEATEN = 6,
    REPORT_TOUR_CAUGHT = 7,
};

std::string treasureName(const std::string& setId, const std::string& pieceId) {
    return json::asString(tables().treasure(), setId, "extra", pieceId, "name");
}

/// The text of kinds 4 and 7 that names a number: "plunder12", the number, "plunder13".
std::string tagPart(const std::string& value) {
    return tr("plunder12") + value + tr("plunder13");
}

}  // namespace

ReportItem::ReportItem(gui::Root* root, const std::string& picture) : Image(root, picture) {}

bool ReportItem::init() {
    Image::init();
    return true;
}

// Whole days and the whole hours left over: 100000 seconds are 1 day and 3 hours, and the
// remaining 2800 seconds are dropped.
void ReportItem::calcTimeInDay(unsigned seconds, TIME_IN_DAY* split) {
    constexpr unsigned kDay = 24 * 60 * 60;
    split->day = static_cast<unsigned short>(seconds / kDay);
    split->hour = static_cast<unsigned short>(seconds % kDay / (60 * 60));
}

std::string ReportItem::formateInDay(unsigned seconds) {
    return ageText(seconds);
}

/// The parts of a report's sentence in the order they are read, and the one whose number is tagged.
struct ReportItem::Sentence {
    std::vector<FontText*> parts;
    // Null when the sentence has no number to tag; `tagged` is then unused.
    FontText* taggedText = nullptr;
    std::string tagged;
};

// Adds new widgets at each call, so a second call would lay one sentence over another.
void ReportItem::setValue(const Json::Value& report) {
    const int kind = json::asInt(report, "fpType");
    fRID = json::asString(report, "fRID");
    const std::string name = json::asString(report, "fName");
    timeDis = static_cast<unsigned>(json::asInt64(report, "timeDis"));
    param1 = json::asString(report, "param1");

    std::string treasure;
    // The lookup runs for tours as well, where param1 is the number to be tagged; the treasure
    // text is hidden for them further down.
    if (!param1.empty()) {
        treasureListId = TreasureList::getTreasureListId(param1);
        treasure = treasureName(treasureListId, param1);
    }
    const float w = getWidth();
    const float y = static_cast<float>(static_cast<int>(getHeight() * 0.5f));
    auto* button = addButton(this, "showroom_fuchou.png", at(w * kButtonX + kButtonOffset, y));
    auto* lead = addText(this, "", {"white_1", kFontSize}, unplaced().anchor(kLeft));
    m_nameText = addText(this, name, {"yellow_3", kFontSize}, unplaced().anchor(kLeft));
    auto* follow = addText(this, "", {"white_1", kFontSize}, unplaced().anchor(kLeft));
    // Only a name that was found gets brackets; otherwise the text stays empty instead of reading
    // " []".
    if (!treasure.empty()) treasure = " [" + treasure + "]";
    auto* treasureText = addText(this, treasure, {"green_1", kFontSize}, unplaced().anchor(kLeft));
    // Other kinds get no sentence and no handlers. timeDis is already set, so the row still sorts
    // by its age.
    if (kind < 1 || kind > kKinds) return;

    const Sentence sentence = writeSentence(kind, button, lead, follow, treasureText);
    // The tours share one button, so it is set here and not in writeTour. Its tap leads to the
    // other captain.
    if (kind >= REPORT_TOUR_FOUND) {
        button->setPicture("showroom_chakan.png");
        button->bindEvtClick(this, &ReportItem::onClickTourObserve);
        treasureText->setVisible(false);
    }
    // Each part starts where the ones before it end.
    float x = w * kSentenceX;
    // Only the position is cut to a whole number, while x keeps its fraction, so the cuts do not
    // add up. In a row 900 wide the first part starts at 153; if it is 80.5 wide, the second
    // starts at 233, and if that is 60 wide, the third starts at 293.
    for (FontText* part : sentence.parts) {
        place(part, at(static_cast<float>(static_cast<int>(x)), y).anchor(kLeft));
        x += part->getWidth();
    }
    if (sentence.taggedText) sentence.taggedText->addTagText(sentence.tagged, "yellow_3");

    addText(this, ageText(timeDis), {"green_1", kFontSize}, at(w * kAgeX + kAgeOffset, y));
    m_nameText->onClick(this, &ReportItem::onClickName);
}

// Only the texts listed in `parts` are given a place by setValue, in the order listed. Kinds from
// 4 on are passed to writeTour.
ReportItem::Sentence ReportItem::writeSentence(int kind, gui::Button* button, FontText* lead,
                                               FontText* follow, FontText* treasureText) {
    Sentence sentence;
    switch (kind) {
        case REPORT_ROBBED_SEEN:
            button->setPicture("showroom_chakan.png");
            button->bindEvtClick(this, &ReportItem::onClickObserve);
            lead->setText(tr("plunder5"));
            follow->setText(tr("plunder6"));
            sentence.parts = {lead, m_nameText, follow, treasureText};
            break;
        case REPORT_ROBBED_AGAIN:
            button->setPicture("showroom_zaizhan.png");
            button->bindEvtClick(this, &ReportItem::onClickRevenge);
            lead->setText(tr("plunder8"));
            follow->setText(tr("plunder9"));
            sentence.parts = {lead, m_nameText, follow, treasureText};
            break;
        case REPORT_ROBBED:
            button->setPicture("showroom_fuchou.png");
            button->bindEvtClick(this, &ReportItem::onClickRevenge);
            lead->setText(tr("plunder4"));
            // Here the name opens the sentence, and `follow` is left out because it has no words.
            sentence.parts = {m_nameText, lead, treasureText};
            break;
        default: return writeTour(kind, lead, follow);
    }
    return sentence;
}

ReportItem::Sentence ReportItem::writeTour(int kind, FontText* lead, FontText* follow) {
    Sentence sentence;
    switch (kind) {
        case REPORT_TOUR_FOUND:
        // Both kinds open with "plunder10"; the ending tells apart a miss, a find without a number
        // and a find with one.
        case REPORT_TOUR_MISSED:
            lead->setText(tr("plunder10"));
            if (kind == REPORT_TOUR_MISSED) {
                follow->setText(tr("plunder23"));
            } else if (param1.empty()) {
                follow->setText(tr("plunder22"));
            } else {
                // Kept separately as well as written into the text, so that setValue can tag just
                // this piece.
                sentence.tagged = tagPart(param1);
                follow->setText(tr("plunder11") + sentence.tagged);
                sentence.taggedText = follow;
            }
            sentence.parts = {lead, m_nameText, follow};
            break;
        case REPORT_TOUR_BEATEN:
            lead->setText(tr("plunder15"));
            sentence.parts = {m_nameText, lead};
            break;
        case REPORT_TOUR_CAUGHT:
            // Without a number a sentence of its own is used, and nothing is tagged.
            if (param1.empty()) {
                lead->setText(tr("plunder24"));
            } else {
                sentence.tagged = tagPart(param1);
                lead->setText(tr("plunder25") + sentence.tagged);
                sentence.taggedText = lead;
            }
            sentence.parts = {m_nameText, lead};
            break;
    }
    return sentence;
}

void ReportItem::onClickObserve(BaseObject*, const vek::EventArg& arg) {
    // Set before the event fires, because the form reads it from the row inside its handler.
    switchState = REPORT_OBSERVE;
    arg.handled = true;
    m_switchState.fire();
}

// Serves kinds 2 and 3 alike, which differ only in picture and words. The form answers with a
// robbery, or with the offer of an attempt when none is left.
void ReportItem::onClickRevenge(BaseObject*, const vek::EventArg& arg) {
    switchState = REPORT_REVENGE;
    arg.handled = true;
    m_switchState.fire();
}

void ReportItem::onClickTourObserve() {
    m_actorInfo.fire();
}

// For kinds 1 to 3 this is the only way to the captain's details, as their button fires the other
// event.
void ReportItem::onClickName() {
    m_actorInfo.fire();
}
