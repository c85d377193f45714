// The five pages of the opening story, in the order in which they are shown, which is not that of their
// numbers.
#pragma once

#include "Classes/gui/FormScene.h"
#include "Classes/gui/scene/Tale/TaleForm.h"

/// The legend, in the dark.
class Tale1Form : public RevealTaleForm {
public:
    using RevealTaleForm::RevealTaleForm;
    bool init() override;

private:
    gui::Root* makeNextPage() const override;
};

/// The night of the raid.
class Tale5Form : public SegmentTaleForm {
public:
    using SegmentTaleForm::SegmentTaleForm;
    bool init() override;

private:
    gui::Root* makeNextPage() const override;
};

/// The morning after.
class Tale2Form : public SegmentTaleForm {
public:
    using SegmentTaleForm::SegmentTaleForm;
    bool init() override;

private:
    gui::Root* makeNextPage() const override;
};

/// The call to sea.
class Tale4Form : public RevealTaleForm {
public:
    using RevealTaleForm::RevealTaleForm;
    bool init() override;

private:
    gui::Root* makeNextPage() const override;
};

/// The prologue's title, which leads into the game.
class Tale3Form : public gui::Form {
public:
    using Form::Form;
    bool init() override;
    bool onTouchBegan(engine::Touch*) override;

private:
    void gameStep() { m_ready = true; }

    bool m_ready = false;
};

class TaleScene : public FormScene<Tale1Form> {};
class Tale5Scene : public FormScene<Tale5Form> {};
class Tale2Scene : public FormScene<Tale2Form> {};
class Tale4Scene : public FormScene<Tale4Form> {};
class Tale3Scene : public FormScene<Tale3Form> {};
