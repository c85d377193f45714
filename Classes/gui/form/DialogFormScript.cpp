// What DialogForm does for each line of a dialogue.
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/DialogLine.h"
#include "Classes/gui/form/NewFunctionForm.h"

namespace {

// By "imgID", from 1.
constexpr const char* kPlayerPortraits[] = {"npch_player_m1.png", "npch_player_m2.png", "npch_player_w3.png",
                                            "npch_player_w4.png"};

// A feature that a dialogue can announce. Buildings stand on a plate with their name.
struct Feature {
    std::string_view key;
    // Null leaves the pop-up's default icon in place, and plateTextKey is then not looked at.
    const char* icon = nullptr;
    const char* plateTextKey = nullptr;
};

constexpr Feature kFeatures[] = {
    {"1", "main_jiuguan.png", "item370"},
    {"2", "main_chuanwu.png", "item373"},
    {"3"},
    {"4", "main_cangku.png"},
    {"5", "main_guanqia.png", "item369"},
    {"6", "main_qianghua.png"},
    {"7", "main_shop.png", "item372"},
    {"8"},
    {"9", "main_team.png"},
    {"10", "main_zhenxing.png"},
    {"11"},
    {"12", "main_chenlie.png", "item374"},
    {"13", "main_xunlian.png", "item371"},
    {"14"},
    {"15", "main_jineng.png"},
    {"16"},
    {"17", "other_m1.png", "item375"},
    {"18"},
    {"22", "main_yingxiongbei.png"},
};

gui::Widget* createIcon(gui::Root* root, const Feature& feature) {
    auto* icon = createInst<gui::Image>(root, utils::getSpriteFrame(feature.icon));
    if (feature.plateTextKey) {
        gui::Widget* plate = addImage(icon, "all_jianzhudi.png");
        // Half the plate's own height as the y of its centre puts its lower edge on the icon's
        // lower edge.
        place(plate, at(icon->getWidth() / 2, plate->getHeight() / 2));
        addText(plate, tr(feature.plateTextKey), "white_1", centreOf(plate).offset(0, 2));
    }
    return icon;
}

// showNewFunctionForm() first puts the key itself in as the text, and describe() then replaces it
// with the record's. Key "3" has an entry without an icon, so it is described under the default
// icon; a key with no entry, such as "19", skips both steps. The result is null when there is no
// root to open on.
NewFunctionForm* announceFeature(const std::string& key) {
    NewFunctionForm* popUp = ui().showNewFunctionForm(key);
    const auto feature = std::ranges::find(kFeatures, key, &Feature::key);
    if (popUp && feature != std::end(kFeatures)) {
        if (feature->icon) popUp->setIcon(createIcon(popUp->getRoot(), *feature));
        popUp->describe(json::at(tables().newFuncMess(), key));
    }
    return popUp;
}

}  // namespace

// Ids 1 to 4 pick entries 0 to 3; an id such as 0 or 5 takes the fallback instead of reading
// outside the table.
std::string DialogForm::getDialogPlayer(int imageId) {
    return imageId >= 1 && imageId <= std::ssize(kPlayerPortraits) ? kPlayerPortraits[imageId - 1] : "";
}

const Json::Value& DialogForm::section() const {
    return json::at(tables().dialog(), m_dialogId, "content", m_contentIndex);
}

void DialogForm::update(int line) {
    if (line != kCurrentLine) m_curLine = line;
    if (m_curLine >= json::size(section())) {
        exitDialog();
    } else if (m_curLine >= m_pauseLine) {
        --m_curLine;
        pauseDialog();
    } else {
        carryOut(DialogLine(json::at(section(), m_curLine), thePlayer().queryStr("rName")));
    }
}

void DialogForm::showNextLine() {
    update(m_curLine + 1);
}

// The box is hidden for every kind, and only the two speech kinds bring it back, through
// showSpeech(). A tip goes on from inside this call, so three tips in a row nest three deep before
// a line that waits.
void DialogForm::carryOut(const DialogLine& line) {
    m_parts.dialogBox->setVisible(false);
    switch (line.kind) {
        case DialogLine::Kind::Speech: showSpeech(line, line.portrait); break;
        case DialogLine::Kind::PlayerSpeech:
            showSpeech(line, getDialogPlayer(thePlayer().queryInt("imgID")));
            break;
        case DialogLine::Kind::Tip:
            gui::showTip(line.text);
            showNextLine();
            break;
        case DialogLine::Kind::MessageBox:
            gui::showMessageBox(line.text, {this, &DialogForm::showNextLine}, MT_YES);
            break;
        case DialogLine::Kind::Feature:
            // This kind does not go on to the next line by itself. The pop-up kept here may be
            // null.
            m_featurePopUp = announceFeature(line.text);
            m_resumeOnActive = true;
            break;
    }
}

void DialogForm::showSpeech(const DialogLine& line, const std::string& portrait) {
    m_parts.lineText->setText(line.text);
    // The tags mark parts of the text just set, so they have to follow setText().
    for (const auto& [fontKey, runText] : line.runs) m_parts.lineText->addTagText(runText, fontKey);
    m_parts.portrait->setPicture(portrait);
    m_parts.speakerText->setText(line.speaker);
    m_parts.dialogBox->setVisible(true);
}
