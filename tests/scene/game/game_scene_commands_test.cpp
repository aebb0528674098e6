/*
 * Runs the scene's commands for menus, slot taps, purchases, training, deaths and previews against
 * fake parts, and reads the result from the save data, the field, the log, the sounds and the
 * popup in front. myThread() is that popup, null when there is none, and it decides much of what a
 * command may do. Most tests begin with night() or day(), which bring the scene to that state,
 * switch on its own commands and install the slot objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/char_factory.h"
#include "data/records/object_factory.h"
#include "data/slots/slot_data.h"
#include "data/slots/unique_id.h"
#include "field/objects/object_container.h"
#include "field/objects/slot_objects.h"
#include "game_scene_fixture.h"
#include "platform/base/game_error.h"
#include "platform/display/text_field.h"
#include "support/fakes/field/fake_slot_host.h"
#include "support/fakes/people/fake_humans.h"

namespace zelko::testing {
namespace {

// The scene's own commands; money, riots and missions stay hooks.
class GameCommandsTest : public GameSceneTest {
protected:
    // The loops below call this once a round and rely on it to undo the round before, such as an
    // open menu or a busy field. A test's own changes to the scene therefore have to come after
    // it.
    RecordingScene& night() {
        toStandby();
        scene->ownCommands = true;
        installSlotObjects();
        return *scene;
    }
    RecordingScene& day() {
        startDay();
        scene->ownCommands = true;
        installSlotObjects();
        return *scene;
    }
    // A build slot holding `classKey` at `level` ("Blank" 0 is locked, "Blank" 1 free).
    ObjectContainer& slot(const std::string& classKey, int32_t level) {
        auto record = std::make_shared<SlotData>();
        record->setClass(classKey);
        record->setLevel(level);
        auto holder = std::make_shared<ObjectContainer>(slotHost);
        holder->setSlotData(record);
        // The vector owns the container through a shared_ptr, so the returned reference stays good
        // while more slots are added and ends with slots.clear().
        slots.push_back(holder);
        return *holder;
    }
    // A sound from the setup can still count as recent, so a test that expects silence calls
    // quiet() right before the command.
    bool played(const char* sound) const { return main->sound->soundMaster.sm.isRecent(sound); }
    void quiet() { main->sound->soundMaster.stopSEAll(); }
    std::string banner() const {
        return scene->chapters().added().findAs<rt::TextField>("_in.detail_txt")->text();
    }

    FakeSlotHost slotHost;
    std::vector<std::shared_ptr<ObjectContainer>> slots;
};

TEST_F(GameCommandsTest, EachMenuOpensInItsModeWithTheSideButtonsOutUnlessTheSceneIsBusy) {
    struct Case {
        const char* what;
        void (GameScene::*open)();
        FakeMenu::Mode mode;
    };
    const Case cases[] = {
        {"prisoners", &GameScene::call_shujinMenu, FakeMenu::Mode::Shujin},
        {"guards", &GameScene::call_kanshuMenu, FakeMenu::Mode::Kanshu},
        {"training", &GameScene::call_skillMenu, FakeMenu::Mode::Skill},
        {"building", &GameScene::call_extendMenu, FakeMenu::Mode::Extend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        night();
        // A smoking field makes the scene busy. The refused call must leave nothing half open: no
        // popup, no mode, and the side buttons still in place. The same call works once the smoke
        // is gone, so nothing else stood in its way.
        parts->field->smoking = true;
        (scene.get()->*c.open)();
        EXPECT_EQ(scene->myThread(), nullptr);
        EXPECT_EQ(parts->menu->mode, FakeMenu::Mode::None);
        EXPECT_FALSE(scene->isHiddenButtons());
        EXPECT_TRUE(scene->standbyMC->visible);

        parts->field->smoking = false;
        (scene.get()->*c.open)();
        EXPECT_EQ(scene->myThread(), parts->menu.get());
        EXPECT_EQ(parts->menu->mode, c.mode);
        EXPECT_TRUE(parts->menu->open);
        EXPECT_TRUE(scene->isHiddenButtons());
        EXPECT_FALSE(scene->standbyMC->visible) << "the standby button would take taps through the menu";
    }
}

// The rules of a tap on a build slot, by what stands in front and what the slot holds.
TEST_F(GameCommandsTest, ASlotTapClosesItsDialogOffersAPlaceOrOpensTheStatusDialog) {
    // MenuPlacing and MenuBuilding are both the building menu and differ only in putStandby; Menu
    // is the prisoners' menu. Placed means that the slot's marker lights up without a status
    // dialog.
    enum class Front { None, Menu, MenuPlacing, MenuBuilding };
    enum class Result { Nothing, Status, Placed, Cancel };
    struct Case {
        const char* what;
        bool byDay;
        Front front;
        const char* cls;
        int32_t level;
        Result result;
    };
    // A room opens its status dialog unless the building menu is in front. A free plot is marked
    // only while a room is being placed; with nothing in front, it gives the cancel sound at night
    // and no response by day. A locked plot is turned down even while placing.
    const Case cases[] = {
        {"a room at night", false, Front::None, "Room", 1, Result::Status},
        {"a room by day", true, Front::None, "Room", 2, Result::Status},
        {"a free plot at night", false, Front::None, "Blank", 1, Result::Cancel},
        {"a free plot by day", true, Front::None, "Blank", 1, Result::Nothing},
        {"a free plot for the room being placed", false, Front::MenuPlacing, "Blank", 1, Result::Placed},
        {"a locked plot for the room being placed", false, Front::MenuPlacing, "Blank", 0, Result::Nothing},
        {"a free plot with the intake menu", false, Front::Menu, "Blank", 1, Result::Nothing},
        {"a room while building", false, Front::MenuBuilding, "Room", 1, Result::Nothing},
        {"a room with the intake menu", false, Front::Menu, "Room", 1, Result::Status},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slots.clear();
        if (c.byDay) day();
        else night();
        ObjectContainer& s = slot(c.cls, c.level);
        if (c.front != Front::None) {
            if (c.front == Front::Menu) scene->call_shujinMenu();
            else scene->call_extendMenu();
            parts->menu->putStandby = c.front == Front::MenuPlacing;
        }
        // Opening the menu above may have left entries and sounds, so both are cleared to leave
        // only those of the tap.
        log.clear();
        quiet();

        scene->tapObjectConatiner(s);

        // The tapped slot becomes the target in each row, even where nothing else happens.
        EXPECT_EQ(scene->getTargetObject(), &s);
        EXPECT_EQ(scene->myThread() == parts->status.get(), c.result == Result::Status);
        if (c.result == Result::Status) {
            EXPECT_EQ(parts->status->object, &s);
        }
        EXPECT_EQ(s.marker().visible, c.result == Result::Status || c.result == Result::Placed);
        const bool freePlot = std::string(c.cls) == "Blank" && c.level >= 1;
        // This follows the plot and not the result: the menu is also asked when the prisoners'
        // menu is in front, although the marker then stays dark.
        EXPECT_EQ(log.has("menu.call_checkDialog"), c.front != Front::None && freePlot);
        EXPECT_EQ(played("cancelSound"), c.result == Result::Cancel);
        EXPECT_EQ(played("openSound"), c.result == Result::Status);
    }
}

TEST_F(GameCommandsTest, ATapOnTheSelectedSlotClosesItsStatusDialogAndAnotherMovesTheSelection) {
    night();
    ObjectContainer& a = slot("Room", 1);
    ObjectContainer& b = slot("Toilet", 1);
    scene->tapObjectConatiner(a);
    ASSERT_EQ(scene->myThread(), parts->status.get());
    // Cleared here so that the count of status.run below covers the tap on b alone.
    log.clear();

    scene->tapObjectConatiner(b);
    EXPECT_EQ(scene->myThread(), parts->status.get());
    EXPECT_EQ(parts->status->object, &b);
    EXPECT_FALSE(a.marker().visible);
    EXPECT_TRUE(b.marker().visible);
    EXPECT_EQ(log.count("status.run"), 1) << "run again in front";

    // Tapping the selected slot works as a toggle. It also drops the target to null, while a first
    // tap leaves the slot as the target.
    scene->tapObjectConatiner(b);
    EXPECT_EQ(scene->myThread(), nullptr);
    EXPECT_FALSE(b.marker().visible);
    EXPECT_EQ(scene->getTargetObject(), nullptr);
}

TEST_F(GameCommandsTest, SlotTapsAreIgnoredWhileBusyInARiotBehindTheListedPopupsOrTheTutorial) {
    // Each setter looks up scene and parts when it is run, not when the list is built, so it
    // changes the state that night() has just set up for that round.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"busy", [this] { parts->field->smoking = true; }},
        {"a riot", [this] { scene->riot = true; }},
        {"the manual in front", [this] { scene->setMyThread(parts->manual.get()); }},
        {"the mission list in front", [this] { scene->setMyThread(parts->missions.get()); }},
        {"the speech bubble in front", [this] { scene->setMyThread(parts->talky.get()); }},
        {"the tutorial shown", [this] { parts->tutorial->visible = true; }},
    };
    for (const auto& [what, set] : cases) {
        SCOPED_TRACE(what);
        slots.clear();
        night();
        ObjectContainer& s = slot("Room", 1);
        set();
        scene->tapObjectConatiner(s);
        // Not compared with null, because in three of the cases another popup is in front.
        EXPECT_NE(scene->myThread(), parts->status.get());
        EXPECT_FALSE(s.marker().visible);
        EXPECT_EQ(log.has("status.loadObject"), false);
    }
}

TEST_F(GameCommandsTest, AFacilityDialogIsRefusedInARiotAndBehindTheListedPopups) {
    day();
    scene->riot = true;
    scene->call_cellStatusUnique(UniqueID(UniqueID::UniqueID_Bath));
    EXPECT_EQ(scene->myThread(), nullptr);
    scene->riot = false;
    scene->setMyThread(parts->missions.get());
    scene->call_cellStatusUnique(UniqueID(UniqueID::UniqueID_Bath));
    EXPECT_EQ(scene->myThread(), parts->missions.get());
    // With the list out of the way, the same call goes through, so the refusal came from the popup
    // and not from the facility.
    scene->threadCancel();
    scene->call_cellStatusUnique(UniqueID(UniqueID::UniqueID_Bath));
    EXPECT_EQ(scene->myThread(), parts->status.get());
    EXPECT_EQ(parts->status->uniqueTag, UniqueID::UniqueID_Bath);
}

// Prisoners bought by day are placed until 40 were placed that day; at night none are.
TEST_F(GameCommandsTest, APrisonerBoughtByDayIsPlacedUntilFortyWerePlacedThatDay) {
    day();
    main->_save->setSkillLv(1, 10);  // room for many
    const auto placedBefore = parts->field->prisoners.size();
    // Some prisoners may already have been placed when the day starts, so the counts below are
    // relative to start. The loop includes PRISONER_LIMIT itself and so buys one more than can be
    // placed: from a start of 0, 41 are bought and held but 40 placed.
    const int32_t start = scene->createdPrisoner();
    for (int32_t i = start; i < GameScene::PRISONER_LIMIT + 1; ++i) ASSERT_TRUE(scene->pushBuyPrisoner(2, false));
    EXPECT_EQ(scene->createdPrisoner(), GameScene::PRISONER_LIMIT);
    EXPECT_EQ(parts->field->prisoners.size() - placedBefore, static_cast<size_t>(GameScene::PRISONER_LIMIT - start));
    EXPECT_EQ(scene->useSkin(2), GameScene::PRISONER_LIMIT - start);
    EXPECT_EQ(main->_save->havePrisoner(2), GameScene::PRISONER_LIMIT + 1 - start);
    EXPECT_EQ(banner(), "新たな囚人を収容しました");
    EXPECT_TRUE(scene->chapters().added().visible);
}

TEST_F(GameCommandsTest, APrisonerBeyondTheCapacityOrTheKindsLimitIsRefused) {
    night();
    SAVEDATA& save = *main->_save;
    const auto& jail = save.getFieldData()[1]->slots()[0];
    jail->setClass("Room");
    jail->setLevel(1);
    // Called after the saved slot has been changed. The assert below then rules out a capacity of
    // 0, with which the first purchase would be refused and the loop would prove nothing.
    scene->toSaved();
    const auto use = CharFactory::getCharMasta(1)->getCapacity(save.getPrisonerLv(1))->getData();
    ASSERT_GT(save.getMaxCapacity(), 0);
    // The bound of 1000 in the loop only stops it from running forever if no purchase is ever
    // refused.
    int32_t bought = 0;
    while (scene->pushBuyPrisoner(1, true) && bought < 1000) ++bought;
    EXPECT_TRUE(played("cancelSound"));
    EXPECT_LE(save.getUseCapacity(), save.getMaxCapacity());
    // Together with the line above this pins the stop from both sides. If one prisoner took 3 of a
    // capacity of 10, buying would have to end at 9, since 12 no longer fits.
    EXPECT_GT(save.getUseCapacity() + use, save.getMaxCapacity()) << "refused only when the next would not fit";
    EXPECT_EQ(save.havePrisoner(1), bought);
    EXPECT_TRUE(parts->field->prisoners.empty()) << "nobody is placed at night";

    save.setSkillLv(1, 10);
    // A kind already at its own limit is refused as well, and its count stays as it was.
    save.setPrisoner(2, SAVEDATA::PRISONER_HAVE_MAX_LIMIT);
    EXPECT_FALSE(scene->pushBuyPrisoner(2, false));
    EXPECT_EQ(save.havePrisoner(2), SAVEDATA::PRISONER_HAVE_MAX_LIMIT);
}

TEST_F(GameCommandsTest, TrainingIsPaidAndSavedAndRefusedPastLevelTenOrTheMoney) {
    night();
    SAVEDATA& save = *main->_save;
    // The price of the step from level 0 to 1. One less than this is refused, while the exact sum
    // is enough and leaves 0.
    const double cost = ObjectFactory::getSkillMasta(3)->getCost(1);
    save.setMoney(cost - 1);
    EXPECT_FALSE(scene->pushSkillLvUP(3));
    EXPECT_EQ(save.getSkillLv(3), 0);

    save.setMoney(cost);
    EXPECT_TRUE(scene->pushSkillLvUP(3));
    EXPECT_EQ(save.getSkillLv(3), 1);
    EXPECT_EQ(save.money(), 0);
    EXPECT_EQ(scene->status().useMoney, cost);
    EXPECT_TRUE(played("rankupSound"));
    EXPECT_EQ(banner(), "囚人を教育しました");
    // The new level has to be in the stored data as soon as the command returns, without a
    // separate call to save. The array is indexed by the skill's number.
    EXPECT_EQ(main->so->data.get("skillLv")->asArray().at(3)->asNumber(), 1) << "saved";

    save.setSkillLv(3, 10);
    // Far more money than needed, so that level ten is the reason left for the refusal.
    save.setMoney(1e12);
    EXPECT_FALSE(scene->pushSkillLvUP(3));
    EXPECT_EQ(save.getSkillLv(3), 10);
}

TEST_F(GameCommandsTest, GuardsAreHiredAndDismissedWithoutPayingOrPlacing) {
    night();
    SAVEDATA& save = *main->_save;
    const double money = save.money();
    scene->pushAddKanshu(2, true);
    EXPECT_EQ(save.haveKanshu(2), 1);
    EXPECT_EQ(save.money(), money);
    EXPECT_TRUE(played("addSound"));
    EXPECT_EQ(banner(), "看守を追加しました");
    EXPECT_TRUE(parts->field->police.empty());
    scene->pushDecKanshu(2);
    // The second dismissal finds nobody left and must leave the count at 0, not at -1. The same
    // holds for prisoners below.
    scene->pushDecKanshu(2);
    EXPECT_EQ(save.haveKanshu(2), 0);
    save.setPrisoner(4, 1);
    scene->pushDecPrisoner(4);
    scene->pushDecPrisoner(4);
    EXPECT_EQ(save.havePrisoner(4), 0);
}

// With 42 held and 40 shown, a death brings one of the two unshown to the field; a second one
// leaves 40 held, all of whom can be shown, and brings none.
TEST_F(GameCommandsTest, ALostPrisonerIsReplacedByOneHeldButNotShown) {
    toStandby();
    stock(0, 1, 1e9);
    main->_save->setSkillLv(1, 10);
    main->_save->setPrisoner(1, 30);
    main->_save->setPrisoner(5, 12);
    decide();
    // How the 40 shown are split between the two kinds is left open, so the test adds both up.
    ASSERT_EQ(scene->useSkin(1) + scene->useSkin(5), GameScene::PRISONER_LIMIT);
    ASSERT_EQ(main->_save->human(), 42);

    FakePrisoner lost(log, "lost", 5);
    // A death takes two calls, first with the figure and then with its kind. Together they lower
    // those held from 42 to 41 and those shown from 40 to 39.
    scene->vanishPerson(lost);
    scene->vanishedPrisoner(5);
    EXPECT_EQ(main->_save->human(), 41);
    EXPECT_EQ(scene->useSkin(1) + scene->useSkin(5), 39);
    // The call gives the kind that comes to the field and counts it as shown right away, from 39
    // back to 40. Either kind is accepted, and the next death uses whichever came.
    const int32_t kind = scene->getResurrection();
    EXPECT_TRUE(kind == 1 || kind == 5);
    EXPECT_EQ(scene->useSkin(1) + scene->useSkin(5), 40);

    FakePrisoner second(log, "second", kind);
    scene->vanishPerson(second);
    scene->vanishedPrisoner(kind);
    // 0 means that nobody comes. 40 are held and only 39 shown, so a gap between the two is not
    // enough: at the first death 41 were still held, more than the limit of 40.
    EXPECT_EQ(scene->getResurrection(), 0);
    EXPECT_EQ(scene->useSkin(1) + scene->useSkin(5), 39);

    FakePolice guard(log, "guard");
    // Losing a guard leaves the count of prisoners alone. Kind 7 has nobody to lose, since the 42
    // were all of kinds 1 and 5, so reporting such a loss throws.
    scene->vanishPerson(guard);
    EXPECT_EQ(main->_save->human(), 40);
    EXPECT_THROW(scene->vanishedPrisoner(7), rt::GameError);
}

TEST_F(GameCommandsTest, TheSmokeMakesTheSceneBusyAndItsEndBringsTheBuildingDialog) {
    night();
    ObjectContainer& s = slot("Room", 1);
    scene->buildingSmork(s);
    EXPECT_EQ(scene->getTargetObject(), &s);
    EXPECT_TRUE(scene->isBusy());
    // The smoke alone blocks the menu here, as no popup is in front.
    scene->call_shujinMenu();
    EXPECT_EQ(scene->myThread(), nullptr);
    // Cleared so that the reload checked below can only come from the end of the smoke.
    log.clear();
    parts->field->endSmoke();
    EXPECT_FALSE(scene->isBusy());
    EXPECT_EQ(scene->myThread(), parts->extended.get());
    EXPECT_TRUE(log.has("extended.ad_reload"));
}

TEST_F(GameCommandsTest, PreviewsReachTheTopBarOnlyForItsKeys) {
    night();
    for (const char* key : {"Boost", "useCapacity", "Medical", "Stress", "Capacity", "Product"}) {
        SCOPED_TRACE(key);
        parts->header->statusKey.clear();
        scene->preview(MastaObjectData(1, key));
        EXPECT_EQ(parts->header->statusKey, key);
    }
    // The loop left "Product" here, and the check that "cost" is ignored would read that old
    // value.
    parts->header->statusKey.clear();
    scene->preview(MastaObjectData(1, "cost"));
    EXPECT_EQ(parts->header->statusKey, "");
    log.clear();
    // One call stops the displays of both bars, the header's status and the footer's product, so
    // the caller need not know which of them was showing a preview.
    scene->preview_stop();
    EXPECT_TRUE(log.has("header.statusManager_stop"));
    EXPECT_TRUE(log.has("footer.productManager_stop"));
}

}  // namespace
}  // namespace zelko::testing
