/*
 * Checks the way from a message request to the event that shows it, and the text helpers on that
 * way. SetUp supplies a small text table and message table and turns each box, toast, tip and
 * charge event into one line in m_requests, so that a test can compare whole sequences of
 * requests. The tests at the end call the placeholder and number formatting directly and need no
 * fixture.
 */
#include "Classes/Formatting.h"
#include "Classes/GBEvent.h"
#include "Classes/GlobalData.h"
#include "Classes/MessageBox.h"
#include "Classes/res_mgr/Text.h"
#include "tests/support/ServicesTest.h"

using namespace testing;

namespace {

class Messages : public ServicesTest, public BaseObject {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        useScratchResources();
        writeFile("datas/json/text.json", R"({"item136": "Gunner"})");
        writeFile("datas/json/message_box.json", R"({"buy": "Buy *tag1*?"})");
        for (GBEVENT_ID id :
             {GBE_SHOW_MESSAGE_BOX, GBE_SHOW_TOAST, GBE_SHOW_TIP, GBE_SHOW_CHARGE_MESSAGE_BOX}) {
            listen(id, [this, id](const GBEventArg& arg) { m_requests.push_back(describe(id, arg)); });
        }
    }

    // Adds a word only for what differs from the plain case: "stays" for a box that a click does
    // not close, "slow" for a duration other than 1. The leading number is the event id.
    static std::string describe(GBEVENT_ID id, const GBEventArg& arg) {
        const auto& box = arg.as<gui::GBEventMessageBoxArg>();
        return std::to_string(id) + " " + box.text + (box.styles.empty() ? "" : " styled") +
               (box.handler ? " answered" : "") + (box.type == MT_YESNO ? " yes/no" : "") +
               (box.closeOnClick ? "" : " stays") + (box.duration == 1 ? "" : " slow");
    }

    std::vector<std::string> m_requests;
};

TEST_F(Messages, RequestsCarryTheirFieldsAndOnlySomeFillTheText) {
    const FontStyleMap rum = {{"*tag1*", {"rum", "green_1"}}};
    const AlertHandler handler(this, [] {});
    gui::showTip("*tag1*!", rum);
    gui::showTipID("buy");
    gui::showToast("*tag1*!", rum, 2.5f);
    gui::showToastID("buy", rum, handler, 1);
    gui::showMessageBox("*tag1*!", rum, false);
    gui::showMessageBoxID("buy", rum, true);
    gui::showMessageBoxID("buy", rum, handler, MT_YESNO, false);
    gui::showChargeMessageBox("buy", handler, MT_YESNO, true);
    // showTip, showToastID and showMessageBoxID put the styles into the text. showToast and
    // showMessageBox pass *tag1* on unfilled with the styles beside it, and requests without
    // styles keep the placeholder as well.
    EXPECT_THAT(m_requests,
                ElementsAre("148 rum! styled", "148 Buy *tag1*?", "147 *tag1*! styled slow",
                            "147 Buy rum? styled answered", "145 *tag1*! styled stays", "145 Buy rum? styled",
                            "145 Buy rum? styled answered yes/no stays", "149 Buy *tag1*? answered yes/no"));
}

TEST_F(Messages, AMissingIdIsReportedAndStillShown) {
    gui::showTipID("lost");
    gui::showMessageBoxID("lost", true);
    // The tip names the id in its report, the message box does not; both still send their event
    // with an empty text.
    EXPECT_THAT(takeReports(), ElementsAre("Message ID lost is not correct", "Message ID is not correct"));
    EXPECT_THAT(m_requests, ElementsAre("148 ", "145 "));
}

TEST_F(Messages, AMissingTextIsEmptyAndOnlyObserved) {
    std::vector<std::string> missing;
    const auto former = Text::setMissingKeyObserver([&](const std::string& key) { missing.push_back(key); });
    EXPECT_EQ(Text::getText("lost"), "");
    EXPECT_EQ(GlobalData::getOccStr(3), "Gunner");
    EXPECT_EQ(GlobalData::getOccStr(5), " ");
    // An occupation without a text gives a single space and does not reach the observer, so only
    // "lost" is recorded.
    EXPECT_THAT(missing, ElementsAre("lost"));
    // The observer refers to the local vector, so it has to be replaced before the test returns.
    Text::setMissingKeyObserver(former);
}

TEST(Placeholders, AreFilledInTheOrderOfTheirNames) {
    const FontStyleMap values = {
        {"*tag1*", {"<*tag1**tag2*>", ""}}, {"*tag2*", {"*tag0*", ""}}, {"*tag0*", {"", ""}}};
    // Each name is replaced once, in sorted order, and inserted text is not searched again for the
    // same name. *tag0* first vanishes from the end; *tag1* then becomes <*tag1**tag2*> twice;
    // *tag2* last turns into *tag0*, which stays because its turn is over.
    EXPECT_EQ(gui::getMessageString("*tag2* *tag1* *tag1**tag0*", values),
              "*tag0* <*tag1**tag0*> <*tag1**tag0*>");
}

TEST(Formatting, CountdownsAndPercentages) {
    const std::pair<unsigned, const char*> times[] = {
        {0, "00:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(formatTimeInSecond(seconds), text);
    char buffer[6];
    // The result is the full length of "01:00:00", 8, although the buffer of 6 holds only five
    // characters and the terminator.
    EXPECT_EQ(formatTimeInSecond(3600, buffer, sizeof buffer), 8);
    EXPECT_STREQ(buffer, "01:00");
    // The values are hundredths of a percent: -150 is -1.5%. Of the two halfway cases, 0.05 is
    // shown as 0.1 but 123.45 as 123.4.
    const std::pair<int, const char*> percents[] = {{-150, "-1.5%"}, {5, "0.1%"}, {12345, "123.4%"}};
    for (const auto& [value, text] : percents) EXPECT_EQ(formatAttributeInPercent(value), text);
}

}  // namespace
