/*
 * Opens a land battle and puts both crews on the field, up to the moment when the steps begin.
 * Control runs from onActive through an optional dialogue to ReadyForm, then to startFight,
 * initFighters and at last Fight. The shared state is m_record, whose reply may arrive while the
 * opening still plays, so the ready form holds startFight back until the record is parsed. Cards
 * are kept in m_fighters by id but are attached to the screen, not to this form. The waits set by
 * delayToDo are actions of the form, which onFightEnd cancels.
 */
#include "Classes/gui/scene/MissionZone/battle/BattleForm.h"

#include "Classes/SimpleSound.h"
#include "Classes/entity/Adventurer.h"
#include "Classes/entity/MissionZone.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/battle/BattleEffects.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/ReadyForm.h"
#include "Classes/gui/scene/MissionZone/battle/SupportForm.h"
#include "Classes/gui/widget/BattleTopBar.h"
#include "engine/io/KeyValueStore.h"

namespace {

constexpr char kSceneFolder[] = "datas/picture/ui/back_image/scene/";
constexpr char kDemonLordMetKey[] = "DevilFighted";
constexpr float kRobDialogSeconds = 3;
/// Before this step of the tutorial, a mission opens with the second section of its dialogue.
constexpr int kStepAfterRematch = 112;
constexpr int kStarsToSkip = 3;

constexpr int kBackZ = 10;
constexpr int kFrontZ = 20;
constexpr int kTopBarZ = 1000;
constexpr int kSupportZ = Fighter::kRestingZ + 1;
constexpr Placement kDropPreview = onScreen(60, 35, ALIGN_BOTTOM_LEFT).anchor(kLeft).z(kFrontZ);
constexpr char kDropSeparator[] = ", ";
/// A longer list of drops breaks between names, so that it stays left of the result's "Tap to continue",
/// which shares its foot of the window.
constexpr float kDropPreviewWidth = 560;
constexpr Placement kTitleFrame = onScreen(0, -40, ALIGN_TOP_CENTER).z(kBackZ);
constexpr Placement kEncouragement = onScreen(146, -84, ALIGN_TOP_LEFT).z(kFrontZ);
constexpr Placement kSkipButton = onScreen(-100, 50, ALIGN_BOTTOM_RIGHT).z(kBackZ).hidden();

constexpr Size kSideSize{392, 447};
constexpr float kSideEntryScale = 3;
constexpr float kSideEntrySeconds = 0.3f;
constexpr Vec2 kSideFromCentre{250, -30};

std::vector<std::string> animationFiles() {
    std::vector<std::string> files{battle::kBuffAnimations, "datas/picture/cartoon/other/escape.xml",
                                   SupportForm::kAnimations};
    if (const std::string testType = tr("testType"); testType == "1" || testType == "2") {
        files.push_back(tr("path"));
    }
    return files;
}

// Matches the letters anywhere in the id, all upper case or all lower case; "Rw" does not match.
bool isTaskDrop(const std::string& resID) {
    return resID.find("RW") != std::string::npos || resID.find("rw") != std::string::npos;
}

bool wonAtSea(const Json::Value& reply) {
    const int outcome = json::asInt(reply, "shipWin");
    return outcome == SHIP_WON || outcome == SHIP_UNOPPOSED;
}

float fieldScale() {
    return windowFitScale();
}

}  // namespace

BattleForm::BattleForm(gui::Root* root, std::unique_ptr<BattleInfo> record, BATTLE_TYPE type)
    : Form(root), m_record(std::move(record)), m_type(type) {}

// Frees exactly the files that init loaded. The list is kept from then, because asking
// animationFiles again could give another answer if the strings had changed. Without a loader
// there is nothing to free.
BattleForm::~BattleForm() {
    if (AnimationLoader* loader = AnimationLoader::existingInstance()) {
        for (const std::string& file : m_animationFiles) loader->freeAnimations(file);
    }
}

bool BattleForm::init() {
    if (!Form::init()) return false;
    m_animationFiles = animationFiles();
    for (const std::string& file : m_animationFiles) animations().loadAnimations(file);
    // A mission's missionID must be set even while the reply is still awaited, since both the
    // background and the drop preview are looked up by it.
    addImage(this, backgroundPath(), onScreen(0, 0, ALIGN_CENTER).z(kBackZ));
    if (m_type == BATTLE_TYPE_MISSION) showDropPreview();

    clickTarget = true;
    bindEvtTouchEnded(this, &BattleForm::onFieldTouched);
    listen(GBE_DECK_ACTION_DONE, &BattleForm::continueDeckBattle);
    listen(GBE_BATTLE_INFO_RECEIVED, &BattleForm::onGetBattleInfo);
    listen(GBE_ARENA_FIGHT_RESULT, &BattleForm::onGetBattleInfo);
    listen(GBE_COMMAND_FAILED, &BattleForm::onBattleInfoFailed);
    listen(GBE_BATTLE_REPLAY, &BattleForm::replay);
    return true;
}

const Json::Value& BattleForm::missionConfig() const {
    return thePlayer().m_missionZone->getMissionConfig(m_record->missionID);
}

bool BattleForm::isMissionPassed() const {
    return thePlayer().m_missionZone->isMissionPassed(m_record->missionID);
}

// True for each type but the three named, so an arena fight also gets the two-captain top bar and
// may show a deck action.
bool BattleForm::followsSeaBattle() const {
    return m_type != BATTLE_TYPE_MISSION && m_type != BATTLE_TYPE_DEMON_LORD && m_type != BATTLE_TYPE_BANDIT;
}

void BattleForm::delayToDo(float seconds, void (BattleForm::*member)()) {
    runAction(act::sequence(act::delay(seconds), act::call(this, member)));
}

std::string BattleForm::backgroundPath() const {
    const std::string folder = kSceneFolder;
    switch (m_type) {
        case BATTLE_TYPE_MISSION: {
            // The mission's own picture goes first; an empty one falls back to that of its stage.
            // Both are returned without kSceneFolder.
            const std::string own = json::asString(missionConfig(), "backImg");
            const int stage = thePlayer().m_missionZone->getMissionStage(m_record->missionID);
            return own.empty() ? json::asString(tables().mission(), stage, "backImg") : own;
        }
        case BATTLE_TYPE_ARENA: return folder + "scene_jjc.jpg";
        case BATTLE_TYPE_DEMON_LORD:
        case BATTLE_TYPE_BANDIT: return folder + "scene_haian.jpg";
        default: return folder + "scene_jiaban.jpg";  // boarders fight on deck, a rival captain's too
    }
}

void BattleForm::showDropPreview() {
    const Json::Value& drops = json::at(missionConfig(), "drops");
    std::vector<std::string> names;
    FontStyleMap styles;
    for (const Json::Value& drop : drops) {
        const std::string resID = json::asString(drop, "resID");
        if (isTaskDrop(resID)) continue;
        const Json::Value& item = json::at(tables().item(), resID);
        names.push_back(json::asString(item, "name"));
        styles[resID] = {names.back(), qualityColour(json::asString(item, "quality"))};
    }
    if (names.empty()) return;
    FontText* preview = addText(this, "", "white_1", kDropPreview);
    // text holds the whole preview and line only its last row, which is what gets measured. If "A,
    // B" fits but "A, B, C" is wider than 560, text breaks after "A, B," and line starts again as
    // "C". The prefix counts towards the first row's width.
    std::string text = tr("battle18") + names.front();
    std::string line = text;
    for (auto name = names.begin() + 1; name != names.end(); ++name) {
        // Names of several words read as one list only with commas between them.
        preview->setText(line + kDropSeparator + *name);
        if (preview->getContentSize().width > kDropPreviewWidth) {
            text += ",\n" + *name;
            line = *name;
        } else {
            text += kDropSeparator + *name;
            line += kDropSeparator + *name;
        }
    }
    preview->setText(text);
    gui::setContentFont(preview, styles);
}

// The opening

void BattleForm::onActive(void*) {
    SimpleSound::instance()->playBackgroundMusic(music::kLandBattle);
    // Activation can come more than once: exchange returns false only the first time, so the music
    // restarts but the opening does not.
    if (!std::exchange(m_started, true)) onStart();
}

// The reply and the ready form can come in either order. If the form is already open, it is
// released here; otherwise readyAnima finds the record parsed and releases it there.
void BattleForm::onGetBattleInfo(const Json::Value& battleReply) {
    if (m_record->isParsed) return;  // parsing hands out the rewards
    m_record->initValues(battleReply);
    if (m_readyForm) m_readyForm->setCanRunCallBack();
}

void BattleForm::onBattleInfoFailed(const std::string& command) {
    // Without its record there is no battle to show: the player is back where it was asked for, under the box
    // that tells why.
    if (command != BattleInfo::kCommand || m_record->isParsed || m_record->missionID.empty()) return;
    desktop().popRoot();
}

// Picks what precedes the ready form. A robbery's dialogue is chosen from the reply, so its record
// must already hold one at the first activation; a passed mission goes straight to the ready form.
void BattleForm::onStart() {
    const engine::Callback<> onEnd{this, &BattleForm::onDialogEnd};
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    if (m_type == BATTLE_TYPE_ROB) {
        showRobDialog();
    } else if (m_type == BATTLE_TYPE_DEMON_LORD) {
        if (store.getBool(kDemonLordMetKey)) return readyAnima();
        store.setBool(kDemonLordMetKey, true);
        DialogForm::play(getRoot(), "A_TZDMWbegin", 0, onEnd);
    } else if (isMissionPassed()) {
        readyAnima();
    } else {
        const bool isRematch = thePlayer().getIsNewbie() && thePlayer().getClientSet("guidTask5") == "1" &&
                               tutorial::step() < kStepAfterRematch;
        DialogForm::play(getRoot(), m_record->missionID + "begin", isRematch ? 1 : 0, onEnd);
    }
}

void BattleForm::showRobDialog() {
    // A victory at sea with retState 2 plays "pvp_win2"; every defeat plays "pvp_lose".
    const std::string id =
        wonAtSea(reply()) ? "pvp_win" + std::to_string(json::asInt(reply(), "retState")) : "pvp_lose";
    m_dialog = getRoot()->createForm<DialogForm>(id);
    m_dialog->bindEvtDialogEnd(this, &BattleForm::onDialogEnd);
    m_dialog->update(DialogForm::kCurrentLine);
    // A dialogue without lines has ended by now, and the battle must not start a second time.
    if (m_dialog) scheduleOnce(&BattleForm::deleteDialog, kRobDialogSeconds);
}

void BattleForm::deleteDialog() {
    getRoot()->deleteForm(m_dialog);
    onDialogEnd();
}

void BattleForm::onDialogEnd() {
    m_dialog = nullptr;
    // A dialogue that ends before its 3 seconds are up must take the timer with it, or
    // deleteDialog would run later and open a second ready form.
    unschedule(&BattleForm::deleteDialog);
    readyAnima();
}

void BattleForm::readyAnima() {
    m_readyForm = getRoot()->createForm<ReadyForm>(this, &BattleForm::startFight);
    if (m_record->isParsed) m_readyForm->setCanRunCallBack();
}

// Plays the same parsed record again, without its dialogue. Fight advances the index before it
// reads a step, so -1 leads to step 0. onFightEnd must have emptied the field and dropped the
// fight's listeners, since startFight builds and adds them anew.
void BattleForm::replay() {
    m_hitCount = 0;
    m_stepIndex = kBeforeFirstStep;
    readyAnima();
}

// The field

void BattleForm::startFight() {
    m_readyForm = nullptr;
    // These four belong to one fight: onFightEnd drops them, so a replay does not end up listening
    // twice.
    listen(GBE_FIGHTER_ATTACK_END, &BattleForm::underAttack);
    listen(GBE_FIGHTER_UNDER_ATTACK_END, &BattleForm::underAttackEnd);
    listen(GBE_FIGHT_TIMES_END, &BattleForm::onFightTimesEnd);
    listen(GBE_FIGHT_END, &BattleForm::onFightEnd);

    buildHeader();
    m_skipButton =
        addButton(this, "battle_lijijieshu.png", kSkipButton, this, &BattleForm::onDirectEndClicked);
    m_ownLayer = addSideLayer(SIDE_OWN);
    m_enemyLayer = addSideLayer(SIDE_ENEMY);
    // The side layers take 0.3 seconds to arrive, so 0.6 leaves them at rest before addFighter
    // turns positions in them into screen positions; cards placed earlier would land beside their
    // slots.
    delayToDo(2 * kSideEntrySeconds, &BattleForm::initFighters);
}

void BattleForm::buildHeader() {
    if (followsSeaBattle()) {
        const std::string rival =
            battle::captainTitle(json::asInt(reply(), "oLevel"), json::asString(reply(), "oName"));
        m_header = add<gui::BattleTopBar>(this, unplaced().z(kTopBarZ), battle::playerTitle(), rival);
        return;
    }
    const bool isMission = m_type == BATTLE_TYPE_MISSION;
    const std::string title = isMission ? json::asString(missionConfig(), "name")
                                        : tr(m_type == BATTLE_TYPE_DEMON_LORD ? "battle15" : "action20");
    m_header = addImage(this, "battle_biaotidikuang.png", kTitleFrame);
    addText(m_header, title, "brown_1", centreOf(m_header));
    if (!isMission) showEncouragement();
}

void BattleForm::showEncouragement() {
    const std::string bonus = json::asString(reply(), "addStr");
    if (bonus.empty() || bonus == "0%") return;
    auto* badge = addImage(this, "activity_guwudi.png", kEncouragement);
    addImage(badge, "activity_guwubuff.png", at(badge, 0, 0.5f).offset(75, 0));
    addText(badge, tr("battle17") + "+" + bonus, "white_1", at(badge, 0, 0.5f).offset(100, 0).anchor(kLeft));
}

// The layer starts near the centre at three times its size, then shrinks and slides to its side at
// once. With a fit of 0.8 the own side ends 200 left of the centre and the enemy 200 right; the
// vertical shift of -30 is not scaled.
gui::Widget* BattleForm::addSideLayer(BattleSide side) {
    const bool own = side == SIDE_OWN;
    auto* layer =
        addGroup(this, kSideSize,
                 at(this, own ? 0.4f : 0.6f, 0.5f).anchor(kCentre).scaled(kSideEntryScale).z(kFrontZ));
    addImage(layer, own ? "battle_zifangzhenxing.png" : "battle_duifangzhenxing.png",
             centreOf(layer).z(kFrontZ));

    const Vec2 offset{(own ? -1 : 1) * kSideFromCentre.x * fieldScale(), kSideFromCentre.y};
    layer->runAction(act::spawn(act::scaleTo(kSideEntrySeconds, fieldScale()),
                                act::moveTo(kSideEntrySeconds, getContentSize().centre() + offset)));
    return layer;
}

void BattleForm::initFighters() {
    // The flag does not hide the button: a mission without three stars still shows it, and
    // onDirectEndClicked answers a tap with a tip.
    m_skipButton->disabled = thePlayer().m_missionZone->getMissionStar(m_record->missionID) != kStarsToSkip;
    m_skipButton->setVisible(m_type == BATTLE_TYPE_MISSION);
    for (const FighterPosInfo& place : m_record->selfList) addFighter(place, SIDE_OWN);
    for (const FighterPosInfo& place : m_record->enemyWaves[kPlayedWave]) addFighter(place, SIDE_ENEMY);

    // Exactly one of three ways may start the steps: the event after a deck action, the support
    // form's callback, or the direct call. A second start would advance the step index twice.
    if (followsSeaBattle() && showDeckAction()) return;
    if (m_record->isFriendSupport()) {
        ui().showSupportForm(m_record.get(), {this, &BattleForm::support})->setZOrder(kSupportZ);
    } else {
        Fight();
    }
}

void BattleForm::addFighter(const FighterPosInfo& place, BattleSide side) {
    // The first card with an id stays. As the own crew is added first, an enemy with the same id
    // would be left out.
    if (findFighter(place.fID)) return;
    const std::string resID = place.fResID.empty() && side == SIDE_ENEMY ? Fighter::kBossID : place.fResID;
    auto* card = createInst<Fighter>(getRoot(), utils::getPicture(portraitOf(resID, side)));
    card->m_fID = place.fID;
    card->m_fResID = resID;
    card->m_fPos = place.fPos;
    card->m_stunt = place.stunt;
    card->m_hpMax = place.hpMax;
    card->m_occ = place.occ;
    card->m_side = side;
    card->setImageFrame(utils::getPicture(Adventurer::getQualityBackImge(place.quality)));
    attach(getRoot(), card, unplaced().z(Fighter::kRestingZ).scaled(fieldScale()));
    card->initialize();
    // After initialize the position is still that within the side layer; the card hangs on the
    // screen, so it is converted and then rounded to whole numbers.
    card->setPosition(whole(layerOf(side)->convertToWorldSpace(card->getPosition())));
    m_fighters[place.fID] = card;
}

// Enemies in a robbery, an arena fight or a sea boss battle are looked up in the same table as the
// player's crew; the rest are monsters.
std::string BattleForm::portraitOf(const std::string& resID, BattleSide side) const {
    const bool againstCrew =
        m_type == BATTLE_TYPE_ROB || m_type == BATTLE_TYPE_ARENA || m_type == BATTLE_TYPE_SEA_BOSS;
    return side == SIDE_OWN || againstCrew ? json::asString(tables().playerNormal(), resID, "headImg")
                                           : json::asString(tables().monster(), resID, "iconPath");
}

std::string BattleForm::getDeckAction(int retState) {
    switch (retState) {
        case DECK_RAGE: return "buff_jianu";
        case DECK_WOUNDS: return "buff_js";
        case DECK_STRENGTH: return "buff_gjss";
        default: return {};
    }
}

// Returns whether a card will report its end.
bool BattleForm::showDeckAction() {
    const auto state = static_cast<DeckAction>(json::asInt(reply(), "retState"));
    const std::string action = getDeckAction(state);
    if (action.empty()) return false;
    const auto cards = fightersOf(fallsOnCrew(state, wonAtSea(reply())) ? SIDE_OWN : SIDE_ENEMY);
    // Only the first card is asked to report its end. If each did, continueDeckBattle would call
    // Fight once per card and steps would be skipped.
    for (Fighter* card : cards) card->showDeckAction(action, card == cards.front());
    return !cards.empty();
}

void BattleForm::support() {
    for (Fighter* card : fightersOf(SIDE_OWN))
        card->runSupportAction(json::asString(reply(), "supportValue"));
    Fight();
}
