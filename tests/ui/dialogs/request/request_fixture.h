#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "app/main/main_fixture.h"
#include "data/missions/mission_data.h"
#include "data/missions/simple_mission.h"
#include "data/tables/table_row.h"
#include "support/fakes/dialogs/fake_request_host.h"
#include "ui/dialogs/request/answer_dialog.h"
#include "ui/dialogs/request/talky_bubble.h"

namespace zelko::testing {

// A mission of a speaker with a text and a hint.
class TestMission : public MissionData {
public:
    TestMission(std::string tag, std::string text, int32_t shujinNo = 3, int32_t kanshuNo = 2)
        : MissionData(false, shujinNo, kanshuNo, 0) {
        charTag = std::move(tag);
        naiyou = std::move(text);
        hint = "ヒント";
    }
};

// A request as its table row gives it: speaker, text, reward kind, cost, yes-talk, no-talk.
inline std::shared_ptr<SimpleMission> request(const std::string& tag, const std::string& text, const std::string& merit = "EXP",
                                              const std::string& cost = "300", int32_t shujinNo = 3, int32_t kanshuNo = 2) {
    const TableRow row = TableRow::cells({tag, text, merit, cost, "ありがとう", "ちぇっ"});
    return std::make_shared<SimpleMission>(&row, shujinNo, kanshuNo);
}

// A started entry object, the scene's side, and the bubble with the answer dialog above it.
class RequestTest : public MainTest {
protected:
    std::shared_ptr<FakeRequestHost> host = std::make_shared<FakeRequestHost>();
    std::shared_ptr<TalkyBubble> bubble;
    std::shared_ptr<AnswerDialog> dialog;
    CallLog& log = host->log;

    void SetUp() override {
        MainTest::SetUp();
        start();
        untilStarted();
        bubble = std::make_shared<TalkyBubble>();
        dialog = std::make_shared<AnswerDialog>();
        // Inside the entry object, as the scene is, which keeps the last press for isTap.
        main->addChild(bubble);
        main->addChild(dialog);
        bubble->_init(*main, *host);
        dialog->_init(*main, *host);
    }
    void TearDown() override {
        bubble->_remove();
        dialog->_remove();
        MainTest::TearDown();
    }
    void quiet() { main->sound->seStop(); }
    bool heard(const char* effect) const { return main->sound->soundMaster.sm.isRecent(effect); }
    std::string bubbleText() { return runtime->text("main.talkyMC.art.talk_txt"); }
    bool tapBubble() { return runtime->tap("main.talkyMC.art.touchArea"); }
    bool tapYes() { return runtime->tap("main.simpledialog_pop.art._dialog.yes_btn"); }
    bool tapNo() { return runtime->tap("main.simpledialog_pop.art._dialog.no_btn"); }
    std::string dialogText(const char* child) { return runtime->text(std::string("main.simpledialog_pop.art._dialog.") + child); }
    // The scene's side of an arrival: the bubble loaded and then brought to the front.
    void arrive(std::shared_ptr<SimpleMission> r) {
        bubble->setEasyData(std::move(r));
        host->front(bubble.get());
    }
    void arrive(std::shared_ptr<MissionData> m) {
        bubble->setBuildData(std::move(m));
        host->front(bubble.get());
    }
};

}  // namespace zelko::testing
