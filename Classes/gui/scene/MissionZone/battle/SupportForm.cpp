/*
 * Plays a short introduction of the supporting friend as a chain of actions, each of which calls
 * the next when it ends. After `init` has built the parts in their starting state, the caller runs
 * `startAction`: the emblem grows, the portrait slides in, the text fades in and stays to be read,
 * then `end` reports back and closes the form. The whole takes 0.4 + 0.4 + 0.5 + 2 = 3.3 seconds.
 */
#include "Classes/gui/scene/MissionZone/battle/SupportForm.h"

#include "Classes/entity/BattleInfo.h"
#include "Classes/gui/DesignStage.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr float kEmblemStartScale = 0.3f;
constexpr float kEntrySeconds = 0.4f;
// The friend's right side stops at this share of the stage's width.
constexpr float kPortraitReach = 0.4f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kReadingSeconds = 2;
constexpr float kLineGap = 20;

// Hangs the line under `above` as its child, so it moves along with it. The text is set before the
// line is placed, top edge 20 below the parent's bottom edge.
FontText* addLineBelow(gui::Widget* above, const std::string& key, const std::string& value,
                       const gui::TextStyle& style) {
    auto* line = addText(above, "", style, unplaced().anchor(kTop));
    setStyledText(line, tr(key), tag1(value));
    return place(line, at(above, 0.5f, 0).offset(0, -kLineGap));
}

}  // namespace

// Copies what it needs out of the record, so the form keeps no reference to it.
SupportForm::SupportForm(gui::Root* root, const BattleInfo& record, engine::Callback<> onDone)
    : Form(root),
      m_friendName(json::asString(record.reply, "friendName")),
      m_friendImg(json::asInt(record.reply, "friendImg")),
      m_relation(json::asInt(record.reply, "relation")),
      m_supportValue(json::asString(record.reply, "supportValue")),
      m_onDone(std::move(onDone)) {}

bool SupportForm::init() {
    if (!Form::init()) return false;
    addTiled(this, "all_begin_xia.png", winSize(), centreOf(this));
    // The stage must exist before the emblem, the portrait and the texts, which are all added to
    // it.
    m_stage = addDesignStage(this);
    buildEmblem();
    // Waits beyond the window's left edge.
    const float windowLeft = m_stage->convertToNodeSpace({0, 0}).x;
    // Anchored by its right edge to the window's left edge, the picture lies wholly out of view,
    // whatever its width.
    m_portrait = addImage(m_stage, "player" + std::to_string(m_friendImg) + ".png",
                          at(windowLeft, kDesignHeight / 2).anchor(kRight));
    buildTexts();
    return true;
}

void SupportForm::buildEmblem() {
    animations().loadAnimations(kAnimations);
    m_emblem = addImage(m_stage, "battle_zhiyuan1.png", at(m_stage, 0.5f, 0.75f).scaled(kEmblemStartScale));
    // Repeats without end, so `end` has to stop it.
    m_emblem->runAction(act::repeatForever(animations().getSequence("zhiyuan")));
    addImage(m_emblem, "battle_zhiyuandi.png", at(m_emblem, 0.5f, 0).anchor(kBottom));
}

void SupportForm::buildTexts() {
    m_headline = addText(m_stage, tr("item446") + getRelationStr(m_relation) + " " + m_friendName,
                         {"yellow_1", 36}, at(m_stage, 0.5f, 0.6f));
    FontText* friendLine = addLineBelow(m_headline, "item447", m_friendName, {"white_1", 28});
    addLineBelow(friendLine, "item448", m_supportValue, {"green_1", 32});
    // Hidden until `textAction` fades it in.
    m_headline->setOpacity(0);
}

// Searches the grade table for the first entry with this number; the name returned is the entry's
// key in the table.
std::string SupportForm::getRelationStr(int relation) {
    const Json::Value& grades = tables().friendLevel();
    for (auto grade = grades.begin(); grade != grades.end(); ++grade) {
        if (json::asInt(*grade, "relation") == relation) return grade.name();
    }
    return {};
}

void SupportForm::startAction() {
    m_emblem->runAction(
        act::sequence(act::scaleTo(kEntrySeconds, 1), act::call(this, &SupportForm::imgAction)));
}

void SupportForm::imgAction() {
    // Only x changes, so the portrait slides in level.
    const Vec2 reached{kPortraitReach * kDesignWidth, m_portrait->getPositionY()};
    m_portrait->runAction(
        act::sequence(act::moveTo(kEntrySeconds, reached), act::call(this, &SupportForm::textAction)));
}

void SupportForm::textAction() {
    m_headline->runAction(act::sequence(act::fadeIn(kFadeSeconds), act::delay(kReadingSeconds),
                                        act::call(this, &SupportForm::end)));
}

void SupportForm::end() {
    m_emblem->stopAllActions();
    // Called before `dispose`, while the form that owns the callback still exists.
    m_onDone();
    dispose();
}
