/*
 * Tests the help card from choosing a topic to its closing. The order is `_init`, then one of the
 * `to...Mode` calls, then `run`; the tests follow it and also check what happens when a step is
 * left out. Fades are moved on by advancing the clock, and the fake host records the pause calls
 * while a counter records the notify function. A card can end by its close button, which fades it
 * out, or by `shutdown`, which hides it at once.
 */
#include "ui/dialogs/info/help_pop.h"

#include <gtest/gtest.h>

#include "app/assets/bit_map_masta.h"
#include "data/state/savedata.h"
#include "info_fixture.h"
#include "platform/base/game_error.h"
#include "platform/display/bitmap.h"
#include "platform/display/text_field.h"

namespace zelko::testing {
namespace {

// `init` is left to the tests and not done in `SetUp`, because one test needs a dialog that was
// never initialised and others first prepare the save data or the host's pause.
class HelpTest : public InfoDialogOf<HelpPop> {
protected:
    // Refers to the base's pointer itself, not to a copy. The pointer is still null when this
    // member is bound, and the alias sees the dialog that `SetUp` stores later.
    std::shared_ptr<HelpPop>& help = dialog;

    void init() { help->_init(*main, *main->_save, *host, notifier()); }
    // The path must name an existing node, because the result of `find` is dereferenced unchecked.
    rt::DisplayObject& node(const std::string& path) { return *runtime->find("help_pop.art." + path); }
    std::string inHtml() { return static_cast<rt::TextField&>(node("detailMasta.in_txt")).htmlText(); }
};

// `choose` is a pointer to the member function that selects the card, so one test body can serve
// the three topics.
struct CardCase {
    const char* name;
    void (HelpPop::*choose)();
    HelpPop::ViewMode mode;
    const char* frame;
    const char* key;
    const char* title;
    bool riot;
};

class HelpCards : public HelpTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(HelpCards, EachCardShowsItsFramePictureAndTitle) {
    const CardCase& c = GetParam();
    init();
    (help.get()->*c.choose)();
    // Choosing sets the mode at once, before `run` shows anything.
    EXPECT_EQ(help->viewMode(), c.mode);
    help->run();
    EXPECT_EQ(runtime->label("help_pop.art.detailMasta"), c.frame);
    EXPECT_EQ(runtime->text("help_pop.art.name_txt"), c.title);
    EXPECT_EQ(runtime->visible("help_pop.art.boudouMC"), c.riot);
    // The boost template stays hidden on each card, the boost card included; its filled text goes
    // into `in_txt`.
    EXPECT_FALSE(runtime->visible("help_pop.art.detailMasta.boost_tmp"));

    auto& holder = static_cast<rt::Container&>(node("img"));
    ASSERT_EQ(holder.numChildren(), 1);
    auto& picture = static_cast<rt::Bitmap&>(*holder.getChildAt(0));
    const auto& data = picture.bitmapData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data, BitMapMasta::getInstance().getSubImageFromKey(c.key));
    EXPECT_DOUBLE_EQ(picture.x, -data->width() / 2.0);
    EXPECT_DOUBLE_EQ(picture.y, -data->height() / 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpCards,
    ::testing::Values(CardCase{"Boost", &HelpPop::toBoostMode, HelpPop::BOOST, "boostFrame", "Boost", "収入ボーナス", false},
                      CardCase{"Medical", &HelpPop::toMedicalMode, HelpPop::MEDICAL, "medicalFrame", "Medical", "衛生管理力", false},
                      CardCase{"Stress", &HelpPop::toStressMode, HelpPop::STRESS, "stressFrame", "Stress", "ストレス", true}),
    [](const auto& info) { return info.param.name; });

// Cuts toward zero, unlike the floor in `ExtendedPop::percentFloor`: -0.155 gives -15 here, where
// a floor would give -16.
TEST(HelpBoostPercent, IsTheWholePercentageCutTowardZero) {
    struct Case {
        double bonus;
        int32_t percent;
    };
    // 0.29 * 100 falls just short of 29 in binary, and -0.29 just short of -29, so a bare cast
    // would lose one percent. 0.999 must still give 99, so rounding to the nearest is no way out.
    for (Case c : {Case{0, 0}, Case{0.15, 15}, Case{0.29, 29}, Case{0.1 + 0.05 + 0.14, 29}, Case{0.999, 99},
                   Case{1.57, 157}, Case{-0.155, -15}, Case{-0.29, -29}})
        EXPECT_EQ(HelpPop::boostPercent(c.bonus), c.percent) << c.bonus;
}

TEST_F(HelpTest, TheBoostCardFillsTheTemplateWithTheBonus) {
    main->_save->_load();
    main->_save->setSkillLv(3, 3);
    const int32_t percent = HelpPop::boostPercent(main->_save->getProductBonus());
    // With a bonus of 0 the test would prove little, so it insists that the skill set above really
    // yields one.
    ASSERT_GT(percent, 0);
    init();
    help->toBoostMode();
    help->run();
    const std::string html = inHtml();
    EXPECT_NE(html.find("+" + std::to_string(percent) + "%"), std::string::npos) << html;
    // "XX" is the placeholder in the template, and none of it may be left in the text shown.
    EXPECT_EQ(html.find("XX"), std::string::npos);
    // The template stays as authored for the next opening.
    EXPECT_NE(static_cast<rt::TextField&>(node("detailMasta.boost_tmp")).htmlText().find("XX"), std::string::npos);
}

TEST_F(HelpTest, RunFailsBeforeInitAndDoesNothingWithNoCardChosen) {
    // Choosing a card is allowed before `_init`; the error comes from `run`.
    help->toStressMode();
    try {
        help->run();
        FAIL() << "no error";
    } catch (const rt::GameError& e) {
        EXPECT_STREQ(e.what(), "初期化をしていません:HELP_POP");
    }
    // A new dialog is needed because the first one already has a card chosen. It gets an empty
    // notify function.
    auto fresh = onStage(std::make_shared<HelpPop>());
    fresh->_init(*main, *main->_save, *host, {});
    fresh->run();
    EXPECT_FALSE(fresh->visible);
    // With no card to show, the pause must not be taken either, since nothing would later release
    // it.
    EXPECT_TRUE(host->calls.empty());
}

// The card fades in with its close button hidden; the button's tap starts the closing fade,
// a second tap during it is ignored, and the fade's end closes the card.
TEST_F(HelpTest, FadesInShowsItsCloseButtonAndFadesOutOnItsTap) {
    init();
    help->toBoostMode();
    help->run();
    EXPECT_TRUE(runtime->visible("help_pop"));
    EXPECT_DOUBLE_EQ(help->alpha, 0);
    // A hidden button cannot be hit, so `tap` reports false.
    EXPECT_FALSE(runtime->tap("help_pop.art.close_btn"));
    ms(150);
    EXPECT_FALSE(runtime->visible("help_pop.art.close_btn"));
    // This makes 350 ms since `run`, by which time the fade-in is over.
    ms(200);
    EXPECT_DOUBLE_EQ(help->alpha, 1);
    // This takes 100 ms of the closing fade, so the 250 ms below bring it to 350 ms.
    tapCloseTwice("help_pop.art.close_btn");
    EXPECT_EQ(notified, 0);
    ms(250);
    EXPECT_FALSE(runtime->visible("help_pop"));
    // A closed card is also moved away to x = 3000, and the next `run` has to bring it back to 0.
    EXPECT_DOUBLE_EQ(help->x, 3000);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"pauseON", "pauseOFF"}));

    // The chosen card stays for the next opening.
    help->run();
    EXPECT_EQ(runtime->label("help_pop.art.detailMasta"), "boostFrame");
    EXPECT_DOUBLE_EQ(help->x, 0);
}

class HelpPause : public HelpTest, public ::testing::WithParamInterface<PauseCase> {};

// The day's end shuts an open card at once: its own pause released, nobody else's.
TEST_P(HelpPause, TheDaysEndShutsItAndReleasesOnlyItsOwnPause) {
    const PauseCase& c = GetParam();
    given(c);
    init();
    help->toStressMode();
    help->run();
    EXPECT_EQ(help->holdsPause(), c.takes);
    // Leaves the card partly faded in, so `shutdown` has to stop a running fade.
    ms(100);
    help->shutdown();
    EXPECT_FALSE(runtime->visible("help_pop"));
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(help->holdsPause());
    // In the DayPaused case the pause was on before the card opened and must still be on. Checking
    // the flag together with the counts below rules out a release followed by a new pause.
    EXPECT_EQ(host->paused, c.pausedBefore);
    EXPECT_EQ(host->count("pauseON"), c.takes ? 1 : 0);
    EXPECT_EQ(host->count("pauseOFF"), c.takes ? 1 : 0);
    // The fade that was under way does not come back.
    ms(400);
    EXPECT_FALSE(runtime->visible("help_pop"));
    EXPECT_EQ(notified, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpPause, kPauseCases, pauseCaseName);

TEST_F(HelpTest, RemovedItsCloseButtonIsDeaf) {
    init();
    help->toBoostMode();
    help->run();
    // Lets the fade-in finish, because the close button cannot be tapped before that.
    ms(400);
    help->_remove();
    // The tap must hit the button. Otherwise the card staying open would prove only that the tap
    // missed, not that the button no longer listens.
    ASSERT_TRUE(runtime->tap("help_pop.art.close_btn"));
    ms(400);
    EXPECT_TRUE(runtime->visible("help_pop"));
    EXPECT_EQ(notified, 0);
}

}  // namespace
}  // namespace zelko::testing
