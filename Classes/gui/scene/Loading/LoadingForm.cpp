/*
 * Runs the start as a chain: the makers' two logos, the platform's logo, then the background with
 * the bar, each stage begun by the callback that ends the one before. From there update takes one
 * step a frame: each sheet, then the tables, then the hand-over to Keltra and LogoMgr. The list of
 * sheets is read in the constructor, before loadConfig has run.
 */
#include "Classes/gui/scene/Loading/LoadingForm.h"

#include "Classes/Keltra.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/LoadingBar.h"
#include "Classes/gui/widget/LoginBackground.h"
#include "Classes/login/LogoMgr.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "tarsex/tarsex_utils/ImageCache.h"

namespace {

constexpr float kMakerFadeSeconds = 1;
constexpr float kPlatformFadeSeconds = 0.6f;
constexpr float kLogoSeconds = 0.5f;
constexpr float kPercentPerSheet = 3.5f;
constexpr float kFull = 100;
constexpr int kVeilOpacity = 128;

// A logo stands at a share of the window's width and scales with the screens, so that the makers' two
// logos keep their gap in a narrow window.
void showLogo(gui::Widget* logo, float fadeSeconds, engine::IntervalAction* afterwards = nullptr) {
    logo->scale(windowFitScale());
    logo->setOpacity(0);
    // A maker's logo takes 1 + 0.5 + 1 = 2.5 seconds, the platform's 0.6 + 0.5 + 0.6 = 1.7. The
    // callback comes last, so the next stage waits until the logo has faded out; it is null where
    // nothing follows.
    logo->runAction(act::sequence(act::fadeIn(fadeSeconds), act::delay(kLogoSeconds),
                                  act::fadeOut(fadeSeconds), afterwards));
}

// The first tip comes twice as often as each other.
std::string randomTip() {
    const Json::Value& tips = tables().loginTips();
    // The tips are keyed from "1", so a draw of 0 is raised to 1. With four tips, 0 and 1 both
    // give the first one.
    return json::asString(tips, std::to_string(std::max(1, engine::Random::between(0, json::size(tips)))));
}

}  // namespace

LoadingForm::LoadingForm(gui::Root* root) : Form(root) {
    Log::info("loading form before load data.");
    for (const Json::Value& sheet : tables().gather()) m_sheets.push_back(json::asString(sheet));
}

bool LoadingForm::init() {
    if (!Form::init()) return false;
    engine::SpriteFrameCache::instance().addSheet("datas/picture/ui/login/login.plist");
    engine::SpriteFrameCache::instance().addSheet("datas/picture/ui/all/all_tubiao.plist");

    showLogo(addImage(this, "login_gongsilogo.png", at(this, 0.15f, 0.5f).exact().anchor(kLeft)),
             kMakerFadeSeconds);
    // Both logos run equally long, so one callback is enough; a second would start musicInit
    // twice.
    showLogo(addImage(this, "login_gongzuoshi.png", at(this, 0.85f, 0.5f).exact().anchor(kRight)),
             kMakerFadeSeconds, act::call(this, &LoadingForm::musicInit));
    return true;
}

void LoadingForm::draw() {
    engine::Renderer::instance().fillRect({{}, getContentSize()}, withAlpha(engine::kWhite, 255));
}

void LoadingForm::musicInit() {
    showLogo(addImage(this, "login_kestro.png", at(this, 0.37f, 0.5f).exact().anchor(kLeft)),
             kPlatformFadeSeconds, act::call(this, &LoadingForm::gameInit));
}

void LoadingForm::gameInit() {
    // The bar is made of these pieces.
    ImageCache::instance()->addImagesFromFile("datas/picture/ui/splice/splice.plist");

    auto* background = addLoginBackground(this);
    auto* veil = add<gui::Widget>(background, centreOf(background));
    veil->setTextureRect({{}, background->getContentSize()});
    veil->setOpacity(kVeilOpacity);
    addText(background, randomTip(), "white_3", at(background, 0.5f, 0.37f));
    m_bar = addLoadingBar(background);
    addImage(background, "all_logo.png", at(background, 0.5f, 0.7f));
    // Comes after m_bar is set, because update writes to the bar from its first step.
    scheduleUpdate();
}

void LoadingForm::update(float) {
    if (m_nextSheet < m_sheets.size()) {
        loadPlist(m_sheets[m_nextSheet]);
    } else if (m_nextSheet == m_sheets.size()) {
        // Moves past the end so that the tables load only once. With three sheets, frames 1 to 3
        // load them, frame 4 loads the tables and frame 5 hands over.
        ++m_nextSheet;
        ConfigDataCenter::instance()->loadConfig();
        increaseProgress(kFull);
    } else {
        unscheduleUpdate();
        Keltra::instance()->onFinished();
        LogoMgr::instance()->readAccount();
    }
}

void LoadingForm::loadPlist(const std::string& path) {
    engine::SpriteFrameCache::instance().addSheet(path);
    increaseProgress(kPercentPerSheet);
    ++m_nextSheet;
}

// The sum is held at 100 and cut to a whole number: 10 + 3.5 shows 13, and 98 + 3.5 shows 100. The
// step for the tables adds the full 100, so the bar ends full however many sheets there were.
void LoadingForm::increaseProgress(float percent) {
    showProgress(*m_bar, static_cast<int>(std::min(m_bar->m_curValue + percent, kFull)));
}
