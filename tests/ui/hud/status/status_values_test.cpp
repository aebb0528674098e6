#include <gtest/gtest.h>

#include "platform/base/game_error.h"
#include "status_fixture.h"
#include "ui/hud/menu/panel_text.h"
#include "ui/hud/status/status_sheet.h"

namespace zelko::testing {
namespace {

using namespace panel_text;

struct Texts {
    const char* nowStress;
    const char* nowCapacity;
    const char* nowBonus;
    const char* addStress;
    const char* addCapacity;
    const char* addBoost;
    const char* nextStress;
    const char* nextCapacity;
    const char* nextBonus;
    uint32_t nextStressColour;
    const char* cost;
};

class StatusValues : public StatusTest {
protected:
    void expectTexts(const Texts& x, const std::string& what) {
        EXPECT_EQ(text("now_stress_txt"), x.nowStress) << what;
        EXPECT_EQ(text("now_capacity_txt"), x.nowCapacity) << what;
        EXPECT_EQ(text("now_bonus_txt"), x.nowBonus) << what;
        EXPECT_EQ(text("add_stress_txt"), x.addStress) << what;
        EXPECT_EQ(text("add_capacity_txt"), x.addCapacity) << what;
        EXPECT_EQ(text("add_boost_txt"), x.addBoost) << what;
        EXPECT_EQ(text("next_stress_txt"), x.nextStress) << what;
        EXPECT_EQ(text("next_capacity_txt"), x.nextCapacity) << what;
        EXPECT_EQ(text("next_bonus_txt"), x.nextBonus) << what;
        EXPECT_EQ(colour("next_stress_txt"), x.nextStressColour) << what;
        EXPECT_EQ(text("cost_txt"), x.cost) << what;
    }
};

// A room's values now and at the next rank, with the name, rank and detail line.
TEST_F(StatusValues, RoomNowAndNextRank) {
    struct Case {
        const char* cls;
        int32_t rank;
        const char* name;
        const char* lv;
        Texts texts;
    };
    const Case cases[] = {
        // Stress falls: the lower value is the better one.
        {"Room", 1, "牢屋", "ランク1", {"3", "10", "--", "-1", "+5", "--", "2", "15", "--", MERIT_COLOR, "\\2,500"}},
        {"Room", 2, "牢屋", "ランク2", {"2", "15", "--", "+0", "+5", "--", "2", "20", "--", WHITE, "\\1,234,567"}},
        {"Room", 3, "牢屋", "ランク3", {"2", "20", "--", "+2", "+5", "--", "4", "25", "--", MINUS_COLOR, "\\5,000"}},
        // The top rank: nothing to compare and no price.
        {"Room", 5, "牢屋", "ランク5", {"4", "30", "--", "--", "--", "--", "--", "--", "--", WHITE, "\\----"}},
        // A "Boost" room: a fractional merit now, the next rank's as a whole number.
        {"Toilet", 1, "トイレ", "ランク1", {"1", "0", "+2.5%", "-1", "+0", "+2.5%", "0", "0", "+5%", MERIT_COLOR, "\\200"}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.cls) + " " + std::to_string(c.rank);
        openRoom(c.cls, c.rank);
        EXPECT_EQ(text("name_txt"), c.name) << what;
        EXPECT_EQ(runtime.text(art("_dialog.LvAnimation._in.lv_txt")), c.lv) << what;
        EXPECT_EQ(clip("_dialog.stressIcon").currentFrameLabel(), "stressFrame") << what;
        EXPECT_EQ(clip("_dialog.bonusIcon").currentFrameLabel(), "boostFrame") << what;
        EXPECT_EQ(text("bonus_detail_txt"), "収入ボーナス") << what;
        expectTexts(c.texts, what);
    }
    openRoom("Room", 1);
    EXPECT_EQ(text("detail_txt"), "牢屋です");
}

// The bars hear of the next rank's merit, stress and capacity, after a reset; the top rank
// passes its own row.
TEST_F(StatusValues, RoomLoadPreviewsTheNextRank) {
    room("Room", 1);
    dialog->loadObject(*slot);
    EXPECT_TRUE(host->log.has("scene.preview_stop"));
    ASSERT_EQ(host->previews.size(), 3u);
    EXPECT_EQ(host->previews[1].getData(), 2);
    EXPECT_EQ(host->previews[2].getData(), 15);

    room("Room", 5);
    dialog->loadObject(*slot);
    ASSERT_EQ(host->previews.size(), 3u);
    EXPECT_EQ(host->previews[2].getData(), 30);
}

// Each unique facility's values now and at rank 2, with its label and icons.
TEST_F(StatusValues, UniqueFacilitiesNowAndNextRank) {
    struct Case {
        int32_t tag;
        const char* name;
        const char* bonusLabel;
        const char* bonusIcon;
        Texts texts;
    };
    const Case cases[] = {
        // Riot multipliers above 0: no stress figures.
        {UniqueID::UniqueID_Bath, "風呂", "収入ボーナス", "boostFrame", {"--", "--", "--", "--", "--", "--", "--", "--", "--", WHITE, "\\3,000"}},
        {UniqueID::UniqueID_Shokudo, "食堂", "収入ボーナス", "boostFrame", {"--", "--", "--", "--", "--", "--", "--", "--", "--", WHITE, "\\3,000"}},
        // One rank only: the six changes read "--" and the price "----".
        {UniqueID::UniqueID_Ground, "グラウンド", "収入ボーナス", "boostFrame", {"--", "--", "--", "--", "--", "--", "--", "--", "--", WHITE, "\\----"}},
        // A work rate of 1.1 reads ×110%, not ×111%; 1.15 reads ×115%.
        {UniqueID::UniqueID_Factory, "機械工場", "仕事ボーナス", "workFrame", {"-2%", "--", "×110%", "-1%", "--", "+5%", "-3.5%", "--", "×115%", MERIT_COLOR, "\\5,000"}},
        // No bonus at the next rank: the income label and "--".
        {UniqueID::UniqueID_Sewing, "裁縫工場", "収入ボーナス", "boostFrame", {"0%", "--", "×100%", "0%", "--", "--", "0%", "--", "--", WHITE, "\\4,000"}},
        {UniqueID::UniqueID_Laundry, "洗い場", "仕事ボーナス", "workFrame", {"--", "--", "×120%", "--", "--", "+10%", "--", "--", "×130%", WHITE, "\\4,500"}},
        {UniqueID::UniqueID_Electro, "発電所", "収入ボーナス", "boostFrame", {"--", "--", "0%", "--", "--", "+10%", "--", "--", "10%", WHITE, "\\6,000"}},
    };
    for (const Case& c : cases) {
        const std::string what = c.name;
        openUnique(c.tag);
        EXPECT_EQ(text("name_txt"), c.name) << what;
        EXPECT_EQ(runtime.text(art("_dialog.LvAnimation._in.lv_txt")), "ランク1") << what;
        EXPECT_EQ(clip("_dialog.stressIcon").currentFrameLabel(), "boudouFrame") << what;
        EXPECT_EQ(clip("_dialog.bonusIcon").currentFrameLabel(), c.bonusIcon) << what;
        EXPECT_EQ(text("bonus_detail_txt"), c.bonusLabel) << what;
        expectTexts(c.texts, what);
        EXPECT_FALSE(shown("_dialog.vanish_btn")) << what;
    }
}

// A facility at a higher rank in the game state is read at that rank.
TEST_F(StatusValues, UniqueRankComesFromTheGameState) {
    save->setUniqueLv("Electro", 2);
    openUnique(UniqueID::UniqueID_Electro);
    EXPECT_EQ(runtime.text(art("_dialog.LvAnimation._in.lv_txt")), "ランク2");
    EXPECT_EQ(text("now_bonus_txt"), "10%");
    EXPECT_EQ(text("next_bonus_txt"), "--");
    EXPECT_EQ(text("cost_txt"), "\\----");
}

// A bonus that falls at the next rank is still written after a plus sign.
TEST_F(StatusValues, AFallingBonusKeepsItsPlusSign) {
    auto t = statusTables();
    t["electroMasta"] = "0,1.2,1,e1,1\r6000,1.15,1,e2,1";
    resetMasterData(fixtureTableSource(t));
    openUnique(UniqueID::UniqueID_Electro);
    EXPECT_EQ(text("now_bonus_txt"), "20%");
    EXPECT_EQ(text("add_boost_txt"), "+-5%");
    EXPECT_EQ(text("next_bonus_txt"), "15%");
}

TEST(StatusSheetPercent, MultipliersExactInDecimalKeepTheirPercent) {
    const std::pair<double, int32_t> cases[] = {{1.0, 0}, {1.1, 10}, {1.15, 15}, {1.2, 20}, {1.3, 30}, {1.001, 1}, {0.9, -10}};
    for (auto [mag, percent] : cases) EXPECT_EQ(StatusSheet::bonusPercent(mag), percent) << mag;
}

// Opening without a load, a second opening and an unknown tag fail.
TEST_F(StatusValues, RunNeedsAFreshLoad) {
    EXPECT_THROW(dialog->run(), rt::GameError);
    openRoom("Room", 1);
    EXPECT_THROW(dialog->run(), rt::GameError);
    // A failed load after a good one leaves nothing to open.
    dialog->loadUnique(UniqueID(UniqueID::UniqueID_Bath));
    dialog->loadUnique(UniqueID(42));
    EXPECT_FALSE(dialog->isReady());
    try {
        dialog->run();
        FAIL();
    } catch (const rt::GameError& e) {
        EXPECT_STREQ(e.what(), StatusPop::kNotLoaded);
    }
}

// The opening names the highest rank unlocked now, rank 1 at least (nothing of the bath is
// unlocked at level 1). Levels only rise, as in play.
TEST_F(StatusValues, RunShowsTheRankLimitUntilClosed) {
    struct Case {
        int32_t lv;
        int32_t tag;  // 0 for a room
        const char* notice;
    };
    const Case cases[] = {{1, UniqueID::UniqueID_Bath, "ランク1まで強化できます"},
                          {1, 0, "ランク1まで強化できます"},
                          {3, 0, "ランク2まで強化できます"},
                          {13, 0, "ランク5まで強化できます"}};
    for (const Case& c : cases) {
        level(c.lv);
        if (c.tag) {
            dialog->loadUnique(UniqueID(c.tag));
        } else {
            room("Room", 1);
            dialog->loadObject(*slot);
        }
        host->notices.clear();
        dialog->run();
        ASSERT_EQ(host->notices.size(), 1u);
        EXPECT_EQ(host->notices[0].text, c.notice);
        EXPECT_EQ(host->notices[0].frame, 0);
        EXPECT_TRUE(host->log.has("scene.call_notice"));
        EXPECT_TRUE(dialog->visible);
        EXPECT_FALSE(shown("destruct_d"));
    }
}

}  // namespace
}  // namespace zelko::testing
