#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/missions/mission_factory.h"
#include "data/store/my_file_object.h"
#include "game_screen_fixture.h"
#include "people/character/character_base.h"
#include "people/population/population.h"
#include "people/prisoner/inmate.h"
#include "people/services/human_container.h"
#include "platform/value/value.h"
#include "services/ads/main_ad_host.h"
#include "support/fakes/scripted_random.h"
#include "ui/hud/menu/build_menu.h"

namespace zelko::testing {
namespace {

int32_t storedPrisoners(const Main& main, int32_t kind) {
    const rt::Value* held = main.so->data.get("have_prisoners");
    return held && held->isArray() && held->asArray().at(static_cast<size_t>(kind))
               ? static_cast<int32_t>(held->asArray().at(static_cast<size_t>(kind))->asNumber())
               : -1;
}

TEST_F(GameScreenTest, TheScreenOfRealPartsStartsAtNightWithEveryPartInPlace) {
    open();
    EXPECT_TRUE(scene->isNight());
    for (const char* part : {"_header", "_footer", "nichijouMC", "talkyMC", "menu_pop", "status_pop", "daily_order",
                             "result_pop", "mission_pop", "help_pop", "manual_pop", "complete_pop", "exd_pop",
                             "simpledialog_pop", "lvup_pop", "setting_pop", "tutorial_pop", "zoomContainer.Fields"})
        EXPECT_NE(runtime->find(std::string("main.game.") + part), nullptr) << part;
    EXPECT_EQ(field().getFieldArray().size(), 9u);
    EXPECT_FALSE(slots().empty());
    EXPECT_EQ(dynamic_cast<Population*>(&field().humanContainer())->cocks().size(), 1u) << "the chicken";
}

// The bottom bar's buttons open the menu in each mode, and none while the build smoke plays.
TEST_F(GameScreenTest, EveryMenuOfTheBottomBarIsRefusedWhileTheSmokePlays) {
    struct Case {
        const char* button;
        bool byDay;
        bool (BuildMenu::*mode)() const;
    };
    const Case cases[] = {
        {"shujin_btn", false, &BuildMenu::isShujinMode},
        {"kanshu_btn", false, &BuildMenu::isKanshuMode},
        {"btn1", false, &BuildMenu::isExtendMode},
        {"btn1", true, &BuildMenu::isSkillMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.byDay ? " by day" : " at night"));
        if (c.byDay) startDay();
        else toStandby();
        auto& menu = dynamic_cast<BuildMenu&>(*scene->menu_pop);
        scene->buildingSmork(*slots().front());
        ASSERT_TRUE(scene->isBusy());
        runtime->tap(std::string("main.game._footer.art.") + c.button);
        EXPECT_EQ(scene->myThread(), nullptr);
        frames(60, [&] { return !scene->isBusy(); });
        ASSERT_FALSE(scene->isBusy());
        if (scene->myThread()) scene->myThread()->finalize();  // the building dialog
        runtime->stepFrames(1);
        runtime->tap(std::string("main.game._footer.art.") + c.button);
        EXPECT_EQ(scene->myThread(), scene->menu_pop.get());
        EXPECT_TRUE((menu.*c.mode)());
    }
}

TEST_F(GameScreenTest, APurchaseByDayPutsThePrisonerOnTheFieldAndCountsIt) {
    startDay(3, 1);
    main->_save->setSkillLv(1, 10);
    const size_t people = field().humanContainer().havePersons().size();
    ASSERT_EQ(scene->createdPrisoner(), 3);
    ASSERT_TRUE(scene->pushBuyPrisoner(2, true));
    EXPECT_EQ(scene->createdPrisoner(), 4);
    EXPECT_EQ(scene->useSkin(2), 1);
    EXPECT_EQ(field().humanContainer().havePersons().size(), people + 1);
    EXPECT_TRUE(shown("main.game.addedMC"));
}

// With 42 held and 40 on the field, a prisoner beaten to death in a riot leaves the held count
// and the save, the death banner shows, and one of the two held off the field takes its place.
TEST_F(GameScreenTest, APrisonerLostInARiotLeavesTheSaveAndIsReplaced) {
    toStandby();
    main->_save->setSkillLv(1, 10);
    main->_save->setPrisoner(3, 12);
    beginDay(30, 2);
    ASSERT_EQ(scene->useSkin(1) + scene->useSkin(3), 40);

    Inmate* victim = nullptr;
    for (Human* h : field().humanContainer().havePersons())
        if (auto* p = dynamic_cast<Inmate*>(h); p && p->getMySkinNo() == 3) victim = p;
    ASSERT_NE(victim, nullptr);
    for (int i = 0; i < 3; ++i) victim->addDamage();
    runtime->stepFrames(1);

    EXPECT_EQ(main->_save->human(), 41);
    EXPECT_EQ(main->_save->havePrisoner(3), 11);
    EXPECT_EQ(scene->useSkin(1) + scene->useSkin(3), 40) << "one held off the field took its place";
    int32_t onField = 0;
    for (Human* h : field().humanContainer().havePersons()) onField += dynamic_cast<Inmate*>(h) ? 1 : 0;
    EXPECT_EQ(onField, 40);
    EXPECT_TRUE(shown("main.game._header.art.deadMC"));
    scene->toSaved();
    EXPECT_EQ(storedPrisoners(*main, 3), 11);
}

TEST_F(GameScreenTest, TheEndOfARankUpClipClearsAHeldMission) {
    toStandby([](Main& m) {
        m.storeInt("tutorial_compFlg", 1);
        m._save->missionSave({MissionFactory::getBuildMission(2, 1, 1)});  // a jail of rank 2
        m._save->_save();
    });
    ASSERT_EQ(scene->heldMissions().size(), 1u);
    ObjectContainer& jail = build("Room", 2);
    scene->setLastCommandProperties("Room", 2);
    scene->call_buildRankUP(jail);
    EXPECT_EQ(scene->heldMissions().size(), 1u);
    frames(30, [this] { return scene->heldMissions().empty(); });
    EXPECT_TRUE(scene->heldMissions().empty());
    EXPECT_EQ(scene->myThread(), scene->findAs<IThreadObject>("complete_pop"));
}

// The first jail is built at night: its smoke makes the scene busy; the building-complete
// dialog follows, and its close starts the "PRISONER" tutorial, the one step not done yet.
TEST_F(GameScreenTest, TheBuildingDialogsCloseStartsThePrisonerTutorial) {
    auto flags = [](Main& m, double prisonerStep) {
        rt::Array steps;
        for (int i = 0; i < Tutorial_pop::kSteps; ++i) steps.set(static_cast<size_t>(i), rt::Value(i == 2 ? prisonerStep : 1.0));
        m.so->data.set("tutorial_data", std::move(steps));
    };
    toStandby([&](Main& m) { flags(m, 1); });
    ASSERT_FALSE(scene->tutorialVisible());
    flags(*main, 0);
    ObjectContainer& jail = build("Room");
    scene->extended_pop->setMyTarget(&jail);
    scene->buildingSmork(jail);
    EXPECT_TRUE(scene->isBusy());
    frames(60, [this] { return !scene->isBusy(); });
    ASSERT_EQ(scene->myThread(), scene->extended_pop.get());
    EXPECT_FALSE(scene->tutorialVisible());
    frames(60, [this] { return shown("main.game.exd_pop.art.close_btn"); });
    ASSERT_TRUE(runtime->tap("main.game.exd_pop.art.close_btn"));
    frames(30, [this] { return scene->tutorialVisible(); });
    EXPECT_TRUE(scene->tutorialVisible());
    EXPECT_EQ(scene->myThread(), nullptr);
}

// A riot smashes one of the rooms: the slot is empty at once, the smoke keeps the scene busy,
// and the building dialog then finds the empty slot and hands back unseen.
TEST_F(GameScreenTest, ASmashedRoomKeepsTheSceneBusyUntilItsSmokeEnds) {
    startDay(3, 1);
    ObjectContainer& a = build("Room");
    build("Toilet");
    scene->toSaved();
    runtime->setRandom(std::make_unique<ScriptedRandom>(std::vector<double>{0.0}));
    scene->toBoudou();
    TimeKeeper& clock = *scene->timeKeeper();
    frames(20000, [&] { return clock.getMinute() % 5 == 4; });
    runtime->setRandom(std::make_unique<ScriptedRandom>(std::vector<double>{0.0, 0.0}));
    frames(200, [&] { return a.isBlank(); });
    ASSERT_TRUE(a.isBlank());
    EXPECT_EQ(a.getLv(), 1);
    EXPECT_TRUE(scene->isBusy());
    EXPECT_TRUE(field().isSmorking());
    frames(60, [this] { return !scene->isBusy(); });
    EXPECT_FALSE(scene->isBusy());
    EXPECT_EQ(scene->myThread(), nullptr) << "the dialog found the empty slot and handed back";
}

// The edge buttons and the top bar's settings button (open once a jail stands) each take their
// own taps.
TEST_F(GameScreenTest, TheManualMissionAndSettingsButtonsEachOpenTheirDialog) {
    toStandby();
    build("Room");
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"main.game.help_btn", "manual_pop"},
        {"main.game.mission_btn", "mission_pop"},
        {"main.game._header.art.setting_btn", "setting_pop"},
    };
    for (const auto& [button, dialog] : buttons) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(runtime->tap(button));
        ASSERT_NE(scene->myThread(), nullptr);
        EXPECT_EQ(scene->myThread()->name, dialog);
        scene->myThread()->finalize();
        frames(30, [this] { return scene->myThread() == nullptr; });
    }
}

// Closing the other-apps page, reached through the entry object's ad host, lifts the day's
// pause that opening it took.
TEST_F(GameScreenTest, ClosingTheOtherAppsPageLiftsTheDaysPause) {
    startDay();
    scene->call_jisha();
    ASSERT_TRUE(scene->isPause());
    const int32_t noVideo = 0;
    MainAdHost host(*main, *runtime, noVideo);
    host.call_appJisha_stop(0);
    EXPECT_FALSE(scene->isPause());
}

// A level-up that comes while the training menu is in front waits behind it; the button that
// opened the menu still closes it, and the dialog comes.
TEST_F(GameScreenTest, ALevelUpQueuedBehindTheTrainingMenuComesOnceTheButtonClosesIt) {
    startDay();
    const std::string btn1 = "main.game._footer.art.btn1";
    runtime->tap(btn1);
    runtime->stepFrames(48);  // the menu opens
    ASSERT_EQ(scene->myThread(), scene->menu_pop.get());
    scene->call_Levelup();
    ASSERT_TRUE(scene->isBusy());
    ASSERT_EQ(scene->myThread(), scene->menu_pop.get());

    runtime->tap(btn1);
    frames(120, [&] { return scene->myThread() == scene->levelup_pop.get(); });
    EXPECT_EQ(scene->myThread(), scene->levelup_pop.get());
    EXPECT_FALSE(scene->_footer->isExtraPause());
}

}  // namespace
}  // namespace zelko::testing
