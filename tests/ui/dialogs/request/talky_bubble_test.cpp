#include "ui/dialogs/request/talky_bubble.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "request_fixture.h"
#include "services/online/my_tweet.h"

namespace zelko::testing {
namespace {

using Calls = std::vector<std::string>;

rt::Container& faceHolder(TalkyBubble& b) { return *b.findAs<rt::Container>("art._container"); }

// Some other popup of the screen.
class OtherPopup : public IThreadObject {
public:
    void run() override {}
    void shutdown() override {}
};

struct SpeakerCase {
    const char* name;
    const char* tag;
    const char* face;  // class of the face clip
    const char* charName;
    const char* voice;
};

class TalkySpeaker : public RequestTest, public ::testing::WithParamInterface<SpeakerCase> {};

// Both kinds of arrival show the speaker's face of its kind, keep its name and play its voice
// when the bubble comes to the front.
TEST_P(TalkySpeaker, FaceNameAndVoiceOfTheSpeaker) {
    const SpeakerCase& c = GetParam();
    for (bool isRequest : {false, true}) {
        SCOPED_TRACE(isRequest ? "request" : "mission");
        if (isRequest) bubble->setEasyData(request(c.tag, "お願い"));
        else bubble->setBuildData(std::make_shared<TestMission>(c.tag, "お願い"));
        ASSERT_NE(bubble->face(), nullptr);
        EXPECT_EQ(bubble->face()->className(), c.face);
        EXPECT_EQ(bubble->face()->parent(), &faceHolder(*bubble));
        EXPECT_EQ(faceHolder(*bubble).numChildren(), 1) << "the last face is replaced";
        EXPECT_EQ(bubble->charName(), c.charName);
        EXPECT_EQ(bubble->isEasyMission(), isRequest);
        quiet();
        host->front(bubble.get());
        EXPECT_TRUE(heard(c.voice));
        EXPECT_TRUE(bubble->face()->isPlaying());
        host->front(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TalkySpeaker,
                         ::testing::Values(SpeakerCase{"Guard", "K", "K_Char_2", "看守", "kanshuVoiceSound"},
                                           SpeakerCase{"Prisoner", "P", "S_Char_3", "囚人", "shujinVoiceSound"},
                                           SpeakerCase{"Navigator", "N", "Navi", "ブチョー", "naviVoiceSound"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RequestTest, TheBubbleStartsHiddenAndShowsOnlyWhenInFront) {
    EXPECT_FALSE(bubble->visible);
    bubble->setEasyData(request("P", "新しいほうきがほしいんだ"));
    EXPECT_FALSE(bubble->visible);
    EXPECT_FALSE(bubble->face()->isPlaying());
    EXPECT_EQ(bubbleText(), "新しいほうきがほしいんだ");
    host->front(bubble.get());
    EXPECT_TRUE(runtime->visible("main.talkyMC.art.touchArea"));
    EXPECT_TRUE(runtime->visible("main.talkyMC.art.tw_btn"));
}

// A request's bubble opens the answer dialog with each tap and never closes itself until the
// request is answered.
TEST_F(RequestTest, AnUnansweredRequestOpensTheAnswerDialogOnEveryTap) {
    auto r = request("K", "懐中電灯を買ってもいいですか？");
    arrive(r);
    for (int i = 0; i < 2; ++i) {
        quiet();
        ASSERT_TRUE(tapBubble());
        EXPECT_TRUE(heard("clickSound"));
    }
    EXPECT_EQ(log.calls, (Calls{"scene.call_easyDialog", "scene.call_easyDialog"}));
    EXPECT_EQ(host->request, r);
    EXPECT_TRUE(bubble->visible);
    EXPECT_FALSE(bubble->answered());
}

// A mission is acknowledged with the first tap: the scene shows the hint, then the bubble
// closes and hands back.
TEST_F(RequestTest, AMissionBubbleClosesWithItsFirstTap) {
    auto m = std::make_shared<TestMission>("N", "牢屋を建てよう");
    arrive(m);
    ASSERT_TRUE(tapBubble());
    EXPECT_EQ(log.calls, (Calls{"scene.added_buildMission", "scene.close_talkyMC", "scene.threadEnd"}));
    EXPECT_EQ(host->mission, m);
    EXPECT_FALSE(bubble->visible);
    EXPECT_FALSE(bubble->face()->isPlaying());
    EXPECT_FALSE(bubble->answered());
}

struct ReplyCase {
    const char* name;
    bool agree;
    const char* reply;
};

class TalkyReply : public RequestTest, public ::testing::WithParamInterface<ReplyCase> {};

// The answer shows the speaker's reply with its voice; the next tap closes the bubble.
TEST_P(TalkyReply, TheReplyShowsAndTheNextTapCloses) {
    const ReplyCase& c = GetParam();
    arrive(request("P", "手袋がほしい"));
    log.clear();
    quiet();
    if (c.agree) bubble->setAgreeText();
    else bubble->setDenyText();
    EXPECT_TRUE(bubble->answered());
    EXPECT_EQ(bubble->naiyou(), c.reply);
    EXPECT_EQ(bubbleText(), c.reply);
    EXPECT_TRUE(heard("shujinVoiceSound"));
    EXPECT_TRUE(log.calls.empty());

    ASSERT_TRUE(tapBubble());
    EXPECT_EQ(log.calls, (Calls{"scene.close_talkyMC", "scene.threadEnd"}));
    EXPECT_FALSE(bubble->visible);
}

INSTANTIATE_TEST_SUITE_P(Cases, TalkyReply,
                         ::testing::Values(ReplyCase{"Agree", true, "ありがとう"}, ReplyCase{"Deny", false, "ちぇっ"}),
                         [](const auto& info) { return info.param.name; });

// Loading an arrival forgets the one before: its kind, its answer and its face.
TEST_F(RequestTest, LoadingAnArrivalClearsTheOneBefore) {
    arrive(request("P", "お願い"));
    bubble->setAgreeText();
    ASSERT_TRUE(tapBubble());
    bubble->setBuildData(std::make_shared<TestMission>("K", "看守を増やそう"));
    EXPECT_FALSE(bubble->isEasyMission());
    EXPECT_FALSE(bubble->answered());
    EXPECT_EQ(bubble->face()->className(), "K_Char_2");
    // A mission takes no reply.
    bubble->setAgreeText();
    EXPECT_FALSE(bubble->answered());
    EXPECT_EQ(bubbleText(), "看守を増やそう");
    log.clear();
    host->front(bubble.get());
    ASSERT_TRUE(tapBubble());
    EXPECT_EQ(log.calls.front(), "scene.added_buildMission");
}

// Another popup in front only hides the bubble; it keeps what it holds and shows it again
// when it comes back to the front.
TEST_F(RequestTest, AnotherPopupInFrontShutsTheBubbleDownWithoutHandingBack) {
    arrive(request("N", "本をそろえませんか？"));
    OtherPopup other;
    log.clear();
    host->front(&other);
    EXPECT_FALSE(bubble->visible);
    EXPECT_FALSE(bubble->face()->isPlaying());
    EXPECT_TRUE(log.calls.empty()) << "no hand-back";
    EXPECT_EQ(bubbleText(), "本をそろえませんか？");

    host->front(bubble.get());
    EXPECT_TRUE(bubble->visible);
    EXPECT_TRUE(bubble->face()->isPlaying());
    ASSERT_TRUE(tapBubble());
    EXPECT_EQ(log.calls, Calls{"scene.call_easyDialog"});
}

// A bubble that is not in front hands nothing back, and a second close after the first is
// silent: the hand-back belongs to the popup in front.
TEST_F(RequestTest, OnlyTheBubbleInFrontHandsBackAndOnlyOnce) {
    bubble->setBuildData(std::make_shared<TestMission>("N", "ようこそ"));
    bubble->finalize();
    EXPECT_TRUE(log.calls.empty());
    host->front(bubble.get());
    bubble->finalize();
    bubble->finalize();
    EXPECT_EQ(log.calls, (Calls{"scene.close_talkyMC", "scene.threadEnd"}));
    host->front(bubble.get());
    bubble->shutdown();
    bubble->finalize();
    EXPECT_EQ(log.count("scene.threadEnd"), 1);
}

TEST_F(RequestTest, RunWithoutAnArrivalOrBeforeSetUpFails) {
    EXPECT_THROW(bubble->run(), rt::GameError);
    EXPECT_FALSE(bubble->visible);
    TalkyBubble fresh;
    fresh.setEasyData(request("P", "お願い"));
    EXPECT_THROW(fresh.run(), rt::GameError);
    EXPECT_THROW(bubble->setEasyData(nullptr), rt::GameError);
    EXPECT_THROW(bubble->setBuildData(nullptr), rt::GameError);
}

// After its removal the bubble hears no taps and no front changes, and hands nothing back.
TEST_F(RequestTest, RemovalReleasesTapsObserverAndHolder) {
    arrive(request("P", "お願い"));
    bubble->_remove();
    log.clear();
    quiet();
    EXPECT_TRUE(tapBubble());
    EXPECT_FALSE(heard("clickSound"));
    host->front(nullptr);
    EXPECT_TRUE(bubble->visible) << "no longer an observer";
    EXPECT_TRUE(log.calls.empty());
    EXPECT_THROW(bubble->finalize(), rt::GameError);
}

// --- Sharing ---

class ThrowingTweet final : public MyTweet {
public:
    void _tw(const std::string&) override { throw std::runtime_error("no network"); }
};

class TalkyShare : public RequestTest {
protected:
    const rt::Point button{536, 672};
    std::vector<std::string>& shared() { return services->tweet->shared; }
    static std::string quoted(const std::string& name, const std::string& text) {
        return name + "「" + text + "」 - 獄舎ゼルコ\nアプリ：http://127.0.0.1:8931/vx-zelko\n\n\n";
    }
};

// Before the answer the share quotes the request, after it the reply.
TEST_F(TalkyShare, ThePrisonersRequestAndThenTheReplyAreQuoted) {
    arrive(request("P", "新しいほうきがほしいんだ\n掃除がはかどるぜ"));
    quiet();
    ASSERT_TRUE(runtime->tap("main.talkyMC.art.tw_btn"));
    EXPECT_TRUE(heard("clickSound"));
    bubble->setAgreeText();
    ASSERT_TRUE(runtime->tap("main.talkyMC.art.tw_btn"));
    EXPECT_EQ(shared(), (std::vector<std::string>{quoted("囚人", "新しいほうきがほしいんだ\n掃除がはかどるぜ"),
                                                  quoted("囚人", "ありがとう")}));
    EXPECT_TRUE(log.calls.empty()) << "a share is no tap on the bubble";
    EXPECT_TRUE(bubble->visible);
}

struct PressCase {
    const char* name;
    double dx;
    double heldMs;
    bool shares;
};

class TalkySharePress : public TalkyShare, public ::testing::WithParamInterface<PressCase> {};

// Only a tap shares: moved no more than 30 points and down no longer than 500 ms.
TEST_P(TalkySharePress, OnlyATapShares) {
    const PressCase& c = GetParam();
    arrive(request("K", "お願い"));
    quiet();
    runtime->pressAt(button);
    runtime->advanceMs(c.heldMs);
    runtime->moveTo({button.x + c.dx, button.y});
    runtime->releaseAt({button.x + c.dx, button.y});
    EXPECT_EQ(shared().size(), c.shares ? 1u : 0u);
    EXPECT_EQ(heard("clickSound"), c.shares);
}

INSTANTIATE_TEST_SUITE_P(Cases, TalkySharePress,
                         ::testing::Values(PressCase{"Tap", 0, 0, true}, PressCase{"MovedThirty", 30, 0, true},
                                           PressCase{"MovedFurther", 31, 0, false}, PressCase{"HeldHalfASecond", 0, 500, true},
                                           PressCase{"HeldLonger", 0, 520, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TalkyShare, AFailingShareIsSwallowed) {
    arrive(request("N", "お願い"));
    main->myTW = std::make_unique<ThrowingTweet>();
    quiet();
    EXPECT_NO_THROW(runtime->tap("main.talkyMC.art.tw_btn"));
    EXPECT_TRUE(heard("clickSound"));
    EXPECT_TRUE(bubble->visible);
}

}  // namespace
}  // namespace zelko::testing
