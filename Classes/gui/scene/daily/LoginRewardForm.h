// The login reward: nine face-down cards, of which the player turns over as many as the server allows.
#pragma once

#include <map>

#include "Classes/MessageBox.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class FontText;
class GBEventArg;
class LoginRewardItem;

namespace gui {
class SpliceImageWith9;
}

class LoginRewardForm : public gui::Form {
public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 3;

    explicit LoginRewardForm(gui::Root* root);
    ~LoginRewardForm() override;

    bool init() override;
    void onEnter() override;

    /// The grade letter of an item quality: 1 "D" up to 5 "S", and nothing for any other.
    static std::string getLevel(int quality);

private:
    void buildHeader();
    void buildCards();

    void onClicked(BaseObject* sender, const vek::EventArg&);
    void onFlipSucc(const GBEventArg& arg);
    void flipFinish();
    void onCloseClicked();
    void onConfirm(MBCLICK_TYPE button, void*);

    gui::SpliceImageWith9* m_panel = nullptr;
    FontText* m_flipsLabel = nullptr;
    FontText* m_flipsCountLabel = nullptr;
    /// The cards that may still be turned or greyed; a card shown face up by its own flip leaves.
    std::map<int, LoginRewardItem*> m_cards;
    int m_pendingPos = -1;
    /// As the last reply said; -1 before the first.
    int m_flipsLeft = -1;
};
