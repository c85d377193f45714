// The harbour's own life: the merchant, the porpoise, the gull and the play of the water.
#include "Classes/gui/scene/Home/HomeParts.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"

namespace {

// Ten runs a second, so the recovery countdown that step() writes never lags by more than about a
// tenth of a second at a steady frame rate.
constexpr float kStepSeconds = 0.1f;
constexpr float kDiveSeconds = 5;
constexpr int kPrayerSparkTag = 671;

/// Goes on across home screens.
bool g_porpoiseTurn = false;

// Hands the system back so that a caller can adjust one effect alone, as the two lower fountain
// jets do when they are squashed to half height.
engine::Node* addParticles(engine::Node* parent, int effect, const Placement& where) {
    const std::string file = "datas/particle/effect_" + std::to_string(effect) + ".plist";
    auto* particles = attach(parent, engine::create<engine::ParticleSystem>(file), where);
    particles->setPositionType(engine::ParticleSystem::PositionType::Relative);
    return particles;
}

}  // namespace

// Has to run after the player bar, the buildings and the prayer pool are made: the actions and
// effects started here use their widgets, and step() reads the power bar's time text.
void HomeForm::buildAmbientLife() {
    m_porpoiseImg = addImage(m_backImg, "ht_1.png", unplaced().z(2));
    m_mewImg = addImage(m_backImg, "ho_1", unplaced().z(20));
    schedule(&HomeForm::step, kStepSeconds);
    BusinessmanAction();
    porpoiseAction();
    mewAction();
    mewMove();
    prayerTipAction();

    enum Effect { kFountain = 1, kGlitter = 2, kWishes = 3 };
    for (const Vec2 jet : {Vec2{451, 296}, {510, 300}}) addParticles(m_backImg, kFountain, at(jet).z(3));
    for (const Vec2 jet : {Vec2{460, 291}, {504, 291}})
        addParticles(m_backImg, kFountain, at(jet).z(5))->setScaleY(0.5f);
    for (const Vec2 water : {Vec2{640, 86}, {1200, 20}}) addParticles(m_backImg, kGlitter, at(water));
    addParticles(m_action.btn, kWishes, centreOf(m_action.btn).offset(-10, 70).exact());
}

void HomeForm::step() {
    if (m_powerTimeText->isVisible()) m_powerTimeText->setText(thePlayer().getNextRecoverTime());
}

void HomeForm::BusinessmanAction() {
    m_shipEquipShop.btn->runAction(
        act::repeatForever(animations().getAnimate("Ship_Equip_Businessman_Animate")));
}

// One link of an endless loop: the swim ends in porpoiseActionCallBack(), which hides the animal
// and sets a five-second timer, and porpoiseUpdateTime() turns it round and calls this again.
// Breaking any link stops the porpoise for good.
void HomeForm::porpoiseAction() {
    m_porpoiseImg->runAction(act::sequence(animations().getAnimate("main_porpoise_Animate"),
                                           act::call(this, &HomeForm::porpoiseActionCallBack)));
}

void HomeForm::porpoiseActionCallBack() {
    scheduleOnce(&HomeForm::porpoiseUpdateTime, kDiveSeconds);
    m_porpoiseImg->setVisible(false);
}

void HomeForm::porpoiseUpdateTime() {
    // exchange() yields the old turn and stores its opposite. From false, the porpoise surfaces
    // unflipped at x 600, next time flipped at 800, then at 600 again.
    const bool returning = std::exchange(g_porpoiseTurn, !g_porpoiseTurn);
    m_porpoiseImg->setFlipX(returning);
    place(m_porpoiseImg, at(returning ? 800 : 600, 130).visible(true));
    porpoiseAction();
}

void HomeForm::mewAction() {
    m_mewImg->runAction(act::repeatForever(animations().getAnimate("main_mew_Animate")));
}

// Each flight starts the next from its last action, with a new height and speed. With a backdrop
// 1400 wide and a gull 60 wide, x runs from -30 to 1460, so the jump back happens out of view.
void HomeForm::mewMove() {
    const auto y = static_cast<float>(engine::Random::below(static_cast<int>(m_backImg->getHeight())));
    const auto seconds = static_cast<float>(engine::Random::between(10, 19));
    place(m_mewImg, at(-m_mewImg->getWidth() / 2, y));
    m_mewImg->runAction(act::sequence(act::moveTo(seconds, {m_backImg->getWidth() + m_mewImg->getWidth(), y}),
                                      act::call(this, &HomeForm::mewMove)));
}

void HomeForm::actionParticle() {
    Node* spark = m_action.btn->getChildByTag(kPrayerSparkTag);
    if (!spark) return;
    const Vec2 centre = m_action.btn->getContentSize().at(0.5f, 0.5f);
    const std::array ring{centre + Vec2{-70, 25}, centre + Vec2{12, -7}, centre + Vec2{70, 28}};
    // The match is exact, so a spark that stands on none of the three places stays where it is.
    // With the centre at (100, 80) it goes (30, 105), (112, 73), (170, 108) and back to the first.
    const auto here = std::ranges::find(ring, spark->getPosition());
    if (here != ring.end()) spark->setPosition(here + 1 == ring.end() ? ring.front() : here[1]);
}

void HomeForm::onBackGroundToFirst() {
    m_backImg->moveToFirst();
}

void HomeForm::onFirstTrainingOpen() {
    m_backImg->moveToNext();
}
