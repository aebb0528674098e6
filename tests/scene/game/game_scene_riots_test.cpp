/*
 * Checks how a riot starts, smashes rooms and ends. A test brings the day to a time, scripts the
 * random draws and lets either the clock or direct calls to toBoudou() and boudou_loop() move the
 * riot on. Jails must be built before toBoudou(), which collects the rooms that can be smashed;
 * from then on the loop takes smashed rooms out of that collection. The warning band and the riot
 * music come on with the riot, and the band is hidden again at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/slots/slot_data.h"
#include "data/unlocks/unlock_status_manager.h"
#include "field/objects/object_container.h"
#include "field/objects/slot_objects.h"
#include "game_scene_fixture.h"
#include "platform/display/text_field.h"
#include "support/fakes/field/fake_slot_host.h"

namespace zelko::testing {
namespace {

// A level-2 jail costs 11000.
constexpr double kJailLv2Cost = 11000;

// The scene with its own riots; money and missions stay hooks.
class GameRiotTest : public GameSceneTest {
protected:
    void dayAt(int32_t h, int32_t m) {
        startDay();
        scene->ownRiots = true;
        tickUntil(h, m);
    }
    // `n` jails of level 2 in the game state's first field, shown by slot holders on the field.
    void buildJails(size_t n) {
        installSlotObjects();
        const auto& records = main->_save->getFieldData()[1]->slots();
        // Every slot of this field is blanked first, so exactly n rooms stand in it, whatever the
        // game state held; n must not exceed the number of slots.
        for (const auto& r : records) {
            r->setClass("Blank");
            r->setLevel(1);
        }
        for (size_t k = 0; k < n; ++k) {
            records[k]->setClass("Room");
            records[k]->setLevel(2);
            auto holder = std::make_shared<ObjectContainer>(host);
            holder->setSlotData(records[k]);
            // jails owns the holders while the field keeps bare pointers to them, so a holder has
            // to stay in jails as long as the field uses it.
            jails.push_back(holder);
            parts->field->slots.push_back(holder.get());
        }
        // The counts are renewed because classes were changed directly on the records.
        main->_save->roomCounting();
    }
    // Replaces the random source with a script; the values are used in the order the scene draws
    // them.
    void draws(std::vector<double> d) { runtime->setRandom(std::make_unique<ScriptedRandom>(std::move(d))); }
    const rt::Clip& band() const { return scene->chapters().emergency(); }
    std::string bandText() const { return band().findAs<rt::TextField>("emMC.naiyou_txt")->text(); }
    int32_t music() const { return main->sound->mainSoundFlg; }

    FakeSlotHost host;
    std::vector<std::shared_ptr<ObjectContainer>> jails;
};

TEST_F(GameRiotTest, ARiotStartsWithTheBandAndItsMusicAndEndsWithTheMusicBefore) {
    for (int32_t hours : {1, 2}) {
        SCOPED_TRACE(hours);
        planRiot(10, 0);
        scene->ownRiots = true;
        // The draw decides the length, 1 or 2 hours. With 2, the riot from 10:00 is still on at
        // 11:59 and over at 12:00.
        draws({ScriptedRandom::forInt(hours, 1, 2)});
        tickUntil(9, 59);
        EXPECT_FALSE(band().visible);
        log.clear();
        tickUntil(10, 0);
        EXPECT_TRUE(scene->isPanic);
        EXPECT_EQ(scene->boudouHours(), hours);
        EXPECT_EQ(scene->crushLimit(), crushLimitFor(UnlockStatusManager::getInstance().getSlotNum()));
        EXPECT_EQ(scene->crushedRooms(), 0);
        EXPECT_TRUE(band().visible);
        EXPECT_TRUE(band().isPlaying());
        EXPECT_EQ(bandText(), "暴動が発生しています");
        EXPECT_EQ(music(), Main::SOUND_NO_BOUDOU);
        EXPECT_EQ(scene->rememberedMusic(), Main::SOUND_NO_DAY);
        EXPECT_TRUE(main->sound->soundMaster.sm.isRecent("warnningSound"));
        EXPECT_EQ(only(take(), {"field.toBoudou", "field.searchNotBlankContainers", "header.overCheck"}),
                  (std::vector<std::string>{"field.toBoudou", "field.searchNotBlankContainers", "header.overCheck"}));

        tickUntil(9 + hours, 59);
        EXPECT_TRUE(scene->isPanic);
        EXPECT_TRUE(log.has("hook.boudou_loop"));
        tickUntil(10 + hours, 0);
        EXPECT_FALSE(scene->isPanic);
        EXPECT_FALSE(band().visible);
        EXPECT_EQ(music(), Main::SOUND_NO_DAY);
        EXPECT_TRUE(log.has("field.toBoudouEnd"));
    }
}

TEST_F(GameRiotTest, TheWarningCancelsThePopupInFrontAndKeepsTheMusicOfBeforeTheRiot) {
    dayAt(9, 0);
    scene->setMyThread(parts->missions.get());
    scene->call_Emergency("boudou");
    EXPECT_EQ(scene->myThread(), nullptr);
    EXPECT_EQ(scene->rememberedMusic(), Main::SOUND_NO_DAY);
    // A second warning during the riot music keeps what played before it.
    scene->call_Emergency("boudou");
    EXPECT_EQ(scene->rememberedMusic(), Main::SOUND_NO_DAY);
    // Ending brings back the remembered day music; had the second warning stored the riot's own,
    // that would play on.
    scene->stop_Emergency("battle");
    EXPECT_EQ(music(), Main::SOUND_NO_DAY);
    EXPECT_FALSE(band().visible);
    // Hiding everything leaves the music alone.
    scene->call_Emergency("boudou");
    scene->stop_EmergencyAll();
    EXPECT_FALSE(band().visible);
    EXPECT_EQ(music(), Main::SOUND_NO_BOUDOU);
}

TEST_F(GameRiotTest, ARiotStillRunningAtTheDayEndEndsBeforeTheResult) {
    dayAt(16, 31);
    // One hour from 16:31 would last until 17:31, so the day end at 17:00 has to cut it short.
    draws({ScriptedRandom::forInt(1, 1, 2)});
    scene->toBoudou();
    ASSERT_EQ(music(), Main::SOUND_NO_BOUDOU);
    log.clear();
    tickUntil(17, 0);
    EXPECT_FALSE(scene->isPanic);
    EXPECT_FALSE(band().visible);
    EXPECT_EQ(music(), 98);
    EXPECT_EQ(only(take(), {"field.toBoudouEnd", "field.dayEnd", "result."}).front(), "field.toBoudouEnd");
}

// The number of candidates is the chance in percent: with 7 rooms a draw of 7 out of 100 smashes
// and 8 does not. The second draw picks the room, counted from 0.
TEST_F(GameRiotTest, AFiveMinuteMarkSmashesARoomWithOddsOfTheCandidates) {
    struct Case {
        const char* what;
        size_t rooms;
        int32_t minute;
        int32_t draw;  // 1..100
        int32_t pick;
        bool occupied;
        bool smashed;
    };
    const Case cases[] = {
        {"a draw within the candidates", 7, 5, 7, 3, false, true},
        {"a draw above them", 7, 5, 8, 3, false, false},
        {"someone in the room", 7, 5, 1, 3, true, false},
        {"not a five-minute mark", 7, 6, 1, 3, false, false},
        {"fewer than two rooms", 1, 5, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        jails.clear();
        dayAt(10, c.minute);
        buildJails(c.rooms);
        // This draw is for the riot's length; the odds and the pick are scripted afresh once the
        // riot is running.
        draws({ScriptedRandom::forInt(1, 1, 2)});
        scene->toBoudou();
        ASSERT_EQ(parts->field->built.size(), c.rooms);
        ObjectContainer& target = *jails[static_cast<size_t>(c.pick)];
        if (c.occupied) parts->field->occupied.insert(&target);
        draws({ScriptedRandom::forInt(c.draw, 1, 100),
               ScriptedRandom::forInt(c.pick, 0, static_cast<int32_t>(c.rooms) - 1)});
        log.clear();
        host.saves = 0;

        // Called directly, so the clock stays on the case's minute and just one step is judged.
        scene->boudou_loop();

        // A smashed room becomes a blank slot of level 1 and is saved once; its cost is added to
        // the loss and it leaves the candidates, so the next odds are lower.
        EXPECT_EQ(target.getMyClass(), c.smashed ? "Blank" : "Room");
        EXPECT_EQ(target.getLv(), c.smashed ? 1 : 2);
        EXPECT_EQ(host.saves, c.smashed ? 1 : 0);
        EXPECT_EQ(scene->getBrokenLost(), c.smashed ? kJailLv2Cost : 0);
        EXPECT_EQ(scene->crushedRooms(), c.smashed ? 1 : 0);
        EXPECT_EQ(parts->field->built.size(), c.smashed ? c.rooms - 1 : c.rooms);
        EXPECT_EQ(log.has("hook.buildingSmork"), c.smashed);
        EXPECT_EQ(log.has("ticker._start"), c.smashed);
        if (c.smashed) {
            EXPECT_EQ(parts->ticker->text, "牢屋が壊されてしまった！");
            EXPECT_EQ(parts->ticker->frames, 20);
        }
        // The drawn room is selected even when someone stands in it.
        const bool drawn = c.minute % 5 == 0 && c.rooms > 1 && c.draw <= static_cast<int32_t>(c.rooms);
        EXPECT_EQ(scene->getTargetObject(), drawn ? &target : nullptr);
    }
}

TEST_F(GameRiotTest, ARiotSmashesNoMoreThanItsLimitAndTheNightForgetsTheLoss) {
    dayAt(10, 0);
    buildJails(8);
    draws({ScriptedRandom::forInt(1, 1, 2)});
    scene->toBoudou();
    const int32_t limit = scene->crushLimit();
    ASSERT_GT(limit, 0);
    // Smashing needs two candidates, so 8 jails could lose 7 at most. A limit below 7 makes sure
    // that the limit, not a lack of rooms, stops the loop.
    ASSERT_LT(limit, 7);
    draws({0.0});  // a certain smash of the first candidate, every time
    for (int i = 0; i < 10; ++i) scene->boudou_loop();
    EXPECT_EQ(scene->crushedRooms(), limit);
    EXPECT_EQ(scene->getBrokenLost(), limit * kJailLv2Cost);
    EXPECT_EQ(parts->field->built.size(), 8u - static_cast<size_t>(limit));

    scene->toBoudouEnd();
    scene->toNightPart();
    EXPECT_FALSE(scene->isPanic);
    EXPECT_EQ(scene->getBrokenLost(), 0);
    EXPECT_EQ(scene->crushedRooms(), 0);
}

}  // namespace
}  // namespace zelko::testing
