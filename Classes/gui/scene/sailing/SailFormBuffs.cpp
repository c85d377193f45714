// The plates that show the ship's buffs.
#include "Classes/entity/Dock/SeaArea.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "protocol/SailCodes.h"

namespace {

struct BuffLook {
    SAIL_BUFF_TYPE type;
    const char* nameKey;
    // Names in the layout: the plate and its text when the buff is alone, and its text on the shared plate.
    const char* plate;
    const char* label;
    const char* sharedLabel;
};

// Row order matters: showBothBuffs falls back on row 1. The number of rows is also the number of
// buffs at which the shared plate appears.
constexpr BuffLook kBuffLooks[] = {
    {SAIL_BUFF_ATTACK, "item247", "atkbuff", "atklbl1", "atklbl"},
    {SAIL_BUFF_DEFENCE, "item248", "defbuff", "deflbl1", "deflbl"},
};

/// In step delays.
constexpr float kSlideTime = 0.8f;
constexpr engine::Color3 kBlinkColour{248, 15, 37};
constexpr float kBlinkSeconds = 0.15f;
// Each blink is two turns of kBlinkSeconds, so the whole effect lasts 2 * 2 * 0.15 = 0.6 seconds.
constexpr int kBlinks = 2;

bool isOfKind(const Json::Value& buff, const BuffLook& look) {
    return json::asInt(buff, "type") == look.type;
}

std::string describe(const Json::Value& buff, const BuffLook& look, const char* plus) {
    return tr(look.nameKey) + plus + std::to_string(json::asInt(buff, "value")) + "%";
}

// The white turn comes last in each round, so the label is left white when the blinking ends.
void blink(FontText* label) {
    const auto turn = [label](engine::Color3 colour) {
        return act::sequence(act::delay(kBlinkSeconds),
                             act::call(label, [label, colour] { label->setForeColor(colour); }));
    };
    label->runAction(act::repeat(act::sequence(turn(kBlinkColour), turn(engine::kWhite)), kBlinks));
}

}  // namespace

void SailForm::showBuffAction() {
    const Json::Value& buffs = m_seaArea->m_buffs;
    const Json::Value& first = json::at(buffs, 0);
    for (const BuffLook& look : kBuffLooks) {
        Widget* plate = m_uiElements.get(look.plate);
        // The size is tested first, so the kind of the first buff is examined only when it is the
        // sole one.
        plate->setVisible(buffs.size() == 1 && isOfKind(first, look));
        if (!plate->isVisible()) continue;
        plate->runAction(act::moveTo(kSlideTime * m_stepDelay, {getWidth() / 2, plate->getPositionY()}));
        m_uiElements.get<FontText>(look.label)->setText(describe(first, look, "+ "));
    }

    Widget* sharedPlate = m_uiElements.get("2buff");
    const bool hasBoth = buffs.size() == std::size(kBuffLooks);
    // The old visibility must be read before the next line overwrites it. That way the texts are
    // written and the blink starts only when the plate appears, not at each checkState while it
    // stays up.
    if (hasBoth && !sharedPlate->isVisible()) showBothBuffs(buffs);
    sharedPlate->setVisible(hasBoth);
}

void SailForm::showBothBuffs(const Json::Value& buffs) {
    const Json::Value& first = json::at(buffs, 0);
    // A first buff of an unknown kind is taken for the defence.
    const BuffLook& firstLook = kBuffLooks[isOfKind(first, kBuffLooks[0]) ? 0 : 1];
    for (const BuffLook& look : kBuffLooks) {
        auto* label = m_uiElements.get<FontText>(look.sharedLabel);
        // With buffs [defence, attack], the attack row reads entry 1 and the defence row entry 0,
        // so each text stays in its own place whatever the order.
        label->setText(describe(json::at(buffs, isOfKind(first, look) ? 0 : 1), look, "+"));
        // Comparing addresses works because both references point into kBuffLooks; a loop over
        // copies would never match.
        if (&look == &firstLook) blink(label);
    }
}

void SailForm::changeColor(FontText* label) {
    static bool lit = false;
    lit = !lit;
    label->setForeColor(lit ? kBlinkColour : engine::kWhite);
}
