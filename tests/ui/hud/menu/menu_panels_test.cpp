#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "ui/hud/menu/panel_text.h"

namespace zelko::testing {
namespace {

using namespace panel_text;

// Level 9, course 3 at level 3 (an income bonus of 15 %, not exact in binary) and five
// prisoners of kind 1 (a stress base of 30).
class MenuPanel : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        level(9);
        save->setSkillLv(3, 3);
        save->setPrisoner(1, 5);
    }
    std::string room(const std::string& field) { return text("detailBox.roomMenu." + field); }
    uint32_t roomColour(const std::string& field) { return colour("detailBox.roomMenu." + field); }
    void openRoom(int32_t page, int32_t tile) {
        open(&BuildMenu::toExtendMode);
        if (page == 2) {
            tap("next_btn");
            runtime.advanceMs(300);
        }
        tap("roomsMC.item" + std::to_string(tile));
    }
};

struct RoomCase {
    const char* name;
    int32_t page, tile;
    const char* cost;
    const char* capacity;
    const char* afterCap;
    const char* boost;
    const char* afterBoost;
    uint32_t boostColour;
    const char* stress;
    uint32_t stressColour;
    const char* afterStress;
    uint32_t afterStressColour;
    const char* frame;
    const char* limit;
};

class MenuRoomPanel : public MenuPanel, public ::testing::WithParamInterface<RoomCase> {};

// What one room at rank 1 adds: capacity, income bonus (only "Boost" rooms) and stress, each
// before and after; the room's own stress change coloured as merit or demerit.
TEST_P(MenuRoomPanel, PreviewsTheRoomsEffect) {
    const RoomCase& c = GetParam();
    openRoom(c.page, c.tile);
    EXPECT_EQ(room("cost_txt"), c.cost);
    EXPECT_EQ(room("capacity_txt"), c.capacity);
    EXPECT_EQ(room("bf_cap_txt"), "0");
    EXPECT_EQ(room("after_cap_txt"), c.afterCap);
    EXPECT_EQ(room("boost_txt"), c.boost);
    EXPECT_EQ(room("before_boost_txt"), "15%");
    EXPECT_EQ(room("after_boost_txt"), c.afterBoost);
    EXPECT_EQ(roomColour("after_boost_txt"), c.boostColour);
    EXPECT_EQ(room("stress_txt"), c.stress);
    EXPECT_EQ(roomColour("stress_txt"), c.stressColour);
    EXPECT_EQ(room("before_stress_txt"), "30");
    EXPECT_EQ(room("after_stress_txt"), c.afterStress);
    EXPECT_EQ(roomColour("after_stress_txt"), c.afterStressColour);
    EXPECT_EQ(clip("detailBox.roomMenu._img").currentLabel(), c.frame);
    EXPECT_EQ(room("limitLv_txt"), c.limit);
    EXPECT_EQ(room("value_txt"), "設置済み 0室");
    EXPECT_FALSE(shown("detailBox.roomMenu.value_tmp"));
    EXPECT_FALSE(shown("detailBox.dec_btn"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuRoomPanel,
    ::testing::Values(
        RoomCase{"Room", 1, 1, "\\1,000", "+37", "37", "+ 0%", "15%", WHITE, "+0", MERIT_COLOR, "30", WHITE, "roomFrame", "2"},
        RoomCase{"Toilet", 1, 2, "\\2,500", "+0", "0", "+15%", "30%", PLUS_COLOR, "+5", DEMERIT_COLOR, "35", MINUS_COLOR, "toiletFrame", "1"},
        RoomCase{"Study", 1, 3, "\\1,234,567", "+5", "5", "+2.5%", "17%", PLUS_COLOR, "-3", MERIT_COLOR, "27", PLUS_COLOR, "studyFrame", "1"},
        RoomCase{"Goraku", 2, 1, "\\5,000", "+0", "0", "+ 0%", "15%", WHITE, "-5", MERIT_COLOR, "25", PLUS_COLOR, "gorakuFrame", "1"},
        RoomCase{"Medical", 2, 2, "\\6,000", "+0", "0", "+12%", "27%", PLUS_COLOR, "+0", MERIT_COLOR, "30", WHITE, "medicalFrame", "1"}),
    [](const auto& info) { return info.param.name; });

// The stress after a room stays within -9999..9999: at the limit it equals the base, in white.
TEST_F(MenuPanel, TheStressAfterARoomStaysWithinTheLimit) {
    save->setPrisoner(2, 999);
    openRoom(1, 2);
    EXPECT_EQ(room("before_stress_txt"), "9999");
    EXPECT_EQ(room("after_stress_txt"), "9999");
    EXPECT_EQ(roomColour("after_stress_txt"), WHITE);
}

// Loading a room kind lights the free plots; with none it shows a notice until closed.
TEST_F(MenuPanel, NoFreePlotGivesANoticeUntilClosed) {
    openRoom(1, 1);
    EXPECT_TRUE(host->notices.empty());
    host->freePlots = false;
    tap("roomsMC.item2");
    ASSERT_EQ(host->notices.size(), 1u);
    EXPECT_EQ(host->notices[0].text, "設置できる場所がありません");
    EXPECT_EQ(host->notices[0].frame, 0);
    EXPECT_TRUE(host->log.has("scene.call_notice"));
}

struct GuardCase {
    const char* name;
    int32_t violentPrisoners;  // of kind 2, violence 50 each
    int32_t guardsHeld;        // of kind 2, pressure 40 each
    const char* before;
    const char* after;
    const char* use;
};

class MenuGuardPanel : public MenuPanel, public ::testing::WithParamInterface<GuardCase> {};

// A guard's wage per day, the stress it takes off and the stress base before and after one
// more; a base beyond 9999 shows 9999 before and its true value less the guard after.
TEST_P(MenuGuardPanel, PreviewsOneMoreGuard) {
    const GuardCase& c = GetParam();
    save->setPrisoner(2, c.violentPrisoners);
    save->setKanshu(2, c.guardsHeld);
    open(&BuildMenu::toKanshuMode);
    tap("ichiranMC.item2");
    const std::string p = "detailBox.kanshuMenu.";
    EXPECT_EQ(text(p + "name_txt"), "看守2");
    EXPECT_EQ(text(p + "cost_txt"), "\\2000/日");
    EXPECT_EQ(text(p + "value_txt"), "-40");
    EXPECT_EQ(text(p + "before_txt"), c.before);
    EXPECT_EQ(text(p + "after_txt"), c.after);
    EXPECT_EQ(text(p + "use_txt"), c.use);
    EXPECT_TRUE(shown("detailBox.dec_btn"));
    EXPECT_TRUE(shown("detailBox.kanshuMenu"));
    EXPECT_FALSE(shown("detailBox.shujinMenu"));
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuGuardPanel,
                         ::testing::Values(GuardCase{"Calm", 0, 0, "30", "-10", "0人"},
                                           GuardCase{"GuardsHeld", 0, 3, "-90", "-130", "3人"},
                                           GuardCase{"BeyondTheLimit", 999, 0, "9999", "9999", "0人"},
                                           GuardCase{"JustBeyond", 200, 0, "9999", "9990", "0人"}),
                         [](const auto& info) { return info.param.name; });

struct PrisonerCase {
    const char* name;
    int32_t kind, held;
    const char* rank;
    const char* gauge;
    double bar;
    const char* cost;
    const char* product;
};

class MenuPrisonerPanel : public MenuPanel, public ::testing::WithParamInterface<PrisonerCase> {};

// The kind's rank from the number held, the progress to the next rank (full at the last rank)
// and what one prisoner uses and earns; the bars' indicators get both values.
TEST_P(MenuPrisonerPanel, ShowsTheRankAndItsProgress) {
    const PrisonerCase& c = GetParam();
    save->setPrisoner(c.kind, c.held);
    open(&BuildMenu::toShujinMode);
    tap("ichiranMC.item" + std::to_string(c.kind));
    const std::string p = "detailBox.shujinMenu.";
    EXPECT_EQ(text(p + "name_txt"), "囚人" + std::to_string(c.kind));
    EXPECT_EQ(text(p + "lv_txt"), c.rank);
    EXPECT_EQ(text(p + "gauge.gauge_txt"), c.gauge);
    EXPECT_DOUBLE_EQ(at(p + "gauge._in").scaleX, c.bar);
    EXPECT_EQ(text(p + "cost_txt"), c.cost);
    EXPECT_EQ(text(p + "now_product_txt"), c.product);
    EXPECT_FALSE(shown(p + "cost_tmp"));
    EXPECT_TRUE(shown("detailBox.dec_btn"));
    ASSERT_EQ(host->previews.size(), 2u);
    EXPECT_EQ(host->previews[0].getKey(), "useCapacity");
    EXPECT_EQ(host->previews[1].getKey(), "Product");
    EXPECT_FALSE(shown(p + "_upper"));
    EXPECT_FALSE(heard("rankupSound"));
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuPrisonerPanel,
                         ::testing::Values(PrisonerCase{"NoneHeld", 1, 0, "囚人ランク 1", "0 / 10", 0, "2", "\\100"},
                                           PrisonerCase{"HalfWay", 1, 5, "囚人ランク 1", "5 / 10", 0.5, "2", "\\100"},
                                           PrisonerCase{"SecondRank", 1, 20, "囚人ランク 2", "20 / 30", 20.0 / 30, "3", "\\1,200"},
                                           PrisonerCase{"LastRank", 1, 30, "囚人ランク 3", "30 / 30", 1, "4", "\\1,500"},
                                           PrisonerCase{"SingleRank", 4, 0, "囚人ランク 1", "0 / 10", 1, "1", "\\10"}),
                         [](const auto& info) { return info.param.name; });

// Reloads after an intake or removal play the up or down effect when the rank changed; a kind
// shown for the first time after a tap plays none.
TEST_F(MenuPanel, ARankChangeBetweenLoadsPlaysItsEffect) {
    save->setPrisoner(1, 9);
    open(&BuildMenu::toShujinMode);
    tap("ichiranMC.item1");
    const std::string p = "detailBox.shujinMenu.";
    quiet();
    save->setPrisoner(1, 10);
    menu->loadData();
    EXPECT_TRUE(heard("rankupSound"));
    EXPECT_TRUE(shown(p + "_upper"));
    EXPECT_TRUE(clip(p + "_upper").isPlaying());
    EXPECT_FALSE(shown(p + "_downer"));
    runtime.stepFrames(clip(p + "_upper").totalFrames());
    EXPECT_FALSE(shown(p + "_upper")) << "hidden at its end";

    quiet();
    save->setPrisoner(1, 9);
    menu->loadData();
    EXPECT_FALSE(heard("rankupSound"));
    EXPECT_TRUE(shown(p + "_downer"));

    // Tapping the tile again starts from no rank: no effect.
    clip(p + "_downer").visible = false;
    save->setPrisoner(1, 10);
    quiet();
    tap("ichiranMC.item1");
    EXPECT_FALSE(heard("rankupSound"));
    EXPECT_FALSE(shown(p + "_upper"));
}

struct SkillCase {
    const char* name;
    int32_t course, level;
    const char* group;
    const char* lv;
    const char* cost;
    const char* now;
    const char* next;
    const char* add;
};

class MenuSkillPanel : public MenuPanel, public ::testing::WithParamInterface<SkillCase> {};

// A course's level, the next level's cost and the merit now, next and the change, in the
// course's own figure group; at level 10 there is no next level.
TEST_P(MenuSkillPanel, ShowsTheNextLevel) {
    const SkillCase& c = GetParam();
    save->setSkillLv(c.course, c.level);
    open(&BuildMenu::toSkillMode);
    quiet();
    tap("skillMenu.teach" + std::to_string(c.course));
    EXPECT_TRUE(heard("clickSound"));
    const std::string p = "detailBox.skillMenu.";
    EXPECT_EQ(text(p + "lv_txt"), c.lv);
    EXPECT_EQ(text(p + "cost_txt"), c.cost);
    for (const char* g : {"capacityMC", "boudouMC", "boostMC", "coinMC"}) EXPECT_EQ(shown(p + g), std::string(g) == c.group) << g;
    const rt::Clip& group = clip(p + c.group);
    std::vector<std::string> figures;
    for (const auto& child : group.children())
        if (auto* t = dynamic_cast<const rt::TextField*>(child.get()); t && child->name.find("_txt") != std::string::npos)
            figures.push_back(t->text());
    EXPECT_EQ(figures, (std::vector<std::string>{c.now, c.next, c.add}));
    EXPECT_EQ(clip(p + "_selectObject").currentFrame(), c.course);
    EXPECT_TRUE(host->log.has("scene.preview_stop"));
    EXPECT_FALSE(shown("detailBox.dec_btn"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuSkillPanel,
    ::testing::Values(SkillCase{"Capacity0", 1, 0, "capacityMC", "未修得", "\\150,000", "---", "5", "+5"},
                      SkillCase{"Capacity3", 1, 3, "capacityMC", "Lv.3", "\\600,000", "15", "20", "+5"},
                      SkillCase{"Capacity10", 1, 10, "capacityMC", "Lv.10", "----", "50", "---", "---"},
                      SkillCase{"Riot0", 2, 0, "boudouMC", "未修得", "\\150,000", "0%", "-1%", "-1%"},
                      SkillCase{"Riot4", 2, 4, "boudouMC", "Lv.4", "\\750,000", "-4%", "-5%", "-1%"},
                      SkillCase{"Boost0", 3, 0, "boostMC", "未修得", "\\150,000", "0%", "5%", "+5%"},
                      SkillCase{"Boost2", 3, 2, "boostMC", "Lv.2", "\\450,000", "10%", "15%", "+5%"},
                      SkillCase{"Boost10", 3, 10, "boostMC", "Lv.10", "----", "50%", "---", "---"},
                      SkillCase{"Coin0", 5, 0, "coinMC", "未修得", "\\150,000", "\\50", "\\60", "\\10"},
                      SkillCase{"Coin4", 5, 4, "coinMC", "Lv.4", "\\750,000", "\\90", "\\100", "\\10"},
                      SkillCase{"Coin10", 5, 10, "coinMC", "Lv.10", "----", "\\150", "---", "---"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelko::testing
