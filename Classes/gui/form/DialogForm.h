// The story dialogue: plays one section of a conversation over the screen, a line for each tap.
//
//     DialogForm::play(getRoot(), "quest_yd_01", 3);
//     DialogForm::play(getRoot(), key + "begin", 0, {this, &BattleForm::onDialogEnd});
#pragma once

#include <json/forwards.h>

#include "Classes/gui/LayoutAdapter.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class FontText;
struct DialogLine;

// docs/content.md describes the table. A dialogue or section that it lacks ends at once.
class DialogForm : public gui::Form {
public:
    struct Parts {
        FontText* speakerText;
        FontText* lineText;
        Widget* dialogBox;
        Widget* portrait;
        Widget* tapArrow;
        Widget* tapArrowBase;
    };
    using Layer = LayoutAdapter<Parts>;

    // For update(), the current line; for resumeDialog(), the next one.
    static constexpr int kCurrentLine = -1;

    // Opens the form and shows the first line. `onEnd` runs just before the form closes, and the onActive()
    // of the form below just after; for a section without lines both have run when this returns.
    static void play(gui::Root* root, const std::string& dialogId, int section = 0,
                     engine::Callback<> onEnd = {});
    // The portrait for the player's "imgID"; empty for an unknown one.
    static std::string getDialogPlayer(int imageId);

    DialogForm(gui::Root* root, std::string dialogId);

    bool init() override;
    void layout(Layer& layer) const { layer.fit(m_parts); }
    void onActive(void* data) override;
    bool onTouchBegan(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;

    // Plays a line. It may end the dialogue and so delete the form.
    void update(int line);
    using Form::update;

    // The dialogue will stop short of that line.
    void setPauseNum(int line, bool exitOnPause);
    // Hides the box and takes no more taps. Returns the current line.
    int pauseDialog();
    void resumeDialog(int line = kCurrentLine);
    void exitDialog();

    // Each replaces the picture behind the box. The one by name is centred.
    void setBackGround(engine::SpriteFrame* frame);
    void setBackGround(const std::string& picture);

    // An end handler that marks the event handled keeps the form open.
    void bindEvtDialogEnd(auto* listener, auto handler) { m_endEvent.bind(listener, std::move(handler)); }
    void bindEvtDialogPause(auto* listener, auto handler) { m_pauseEvent.bind(listener, std::move(handler)); }

    const std::string& dialogId() const { return m_dialogId; }
    /// Where the box of lines lies in the scene, up to the top of the portrait that stands on it; empty while
    /// it is hidden.
    engine::Rect shownBox() const;

    // The section to play; set it before the first update().
    int m_contentIndex = 0;

private:
    static constexpr int kNoPause = 28940;

    void buildBox();
    const Json::Value& section() const;
    void carryOut(const DialogLine& line);
    void showSpeech(const DialogLine& line, const std::string& portrait);
    void showNextLine();
    void end(engine::Touch* touch);
    void showTapHintWhileOnTop(float seconds);

    std::string m_dialogId;
    int m_curLine = 0;
    int m_pauseLine = kNoPause;
    bool m_exitOnPause = false;
    bool m_resumeOnActive = false;
    engine::Watch<Form> m_featurePopUp;

    Widget* m_backGround = nullptr;
    Parts m_parts{};

    vek::Event<gui::UIEventTouchArg> m_pauseEvent{this};
    vek::Event<gui::UIEventTouchArg> m_endEvent{this};
};
