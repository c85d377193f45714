// The fixture of the journeys through the account's own screens: the game stands at its logo, with the
// platform's login dialogue given up.
#pragma once

#include <string>
#include <vector>

#include "Classes/gui/scene/Login/LoginForm.h"
#include "Classes/gui/scene/Logo/LogoForm.h"
#include "engine/input/EditBox.h"
#include "tests/journeys/Journey.h"

class AccountsJourney : public Journey {
protected:
    void SetUp() override {
        abandonLoginDialog(true);
        skipLoading();
    }

    /// Types into the boxes from the top down, and confirms on the form.
    void submit(const std::vector<std::string>& entries) {
        for (std::size_t box = 0; box < entries.size(); ++box)
            fill(ofClass<engine::EditBox>().nth(box), entries[box]);
        tap(picture("all_queding.png").within(ofClass<gui::Form>()));
    }

    /// The account login, from the logo.
    void openLogin() {
        tap(text("Log in by e-mail"));
        form<LoginForm>();
        settle();
    }
};
