/*
 * Gives the mission tests a small world under their control: a headless runtime, a fake save and
 * master tables with few rows. SetUp installs the tables before each test and TearDown resets
 * them, so that no test sees another's rows. During a test, `save` can be changed freely,
 * drawPercents() decides the coming random draws, and `draws` counts those taken.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/missions/mission_save_view.h"
#include "data/unlocks/master_data_reset.h"
#include "data/tables/fixture_tables.h"
#include "platform/runtime/headless_runtime.h"
#include "support/fakes/scripted_random.h"

namespace zelko::testing {

// Answers from its current fields at each call, so a test may change them between two questions to
// the same record. The experience base is the `violence` field.
struct FakeSaveView : MissionSaveView {
    int32_t lv = 1, day = 1, held = 0, violence = 0;
    int32_t myLv() const override { return lv; }
    int32_t days() const override { return day; }
    int32_t human() const override { return held; }
    int32_t getExpBase() const override { return violence; }
};

// Mission tables with known rows, an experience curve of 600, 601 and 700 for levels 1 to 3,
// and unlock rows giving a jail limit of 2 at level 1 and 3 at level 2.
class MissionTest : public ::testing::Test {
protected:
    rt::HeadlessRuntime runtime;
    FakeSaveView save;
    int draws = 0;

    void SetUp() override {
        std::map<std::string, std::string, std::less<>> t;
        // Rows end at \r and columns at commas; tests refer to the rows by position, counted from
        // 1.
        t["buildMissionDB"] =
            "P,ご飯,ヒント,Food,2,XXXを出す,ありがとう\r"
            "K,牢屋,ヒント,Room,3,XXXをランクZZZにする,どうも\r"
            "K,トイレ,ヒント,Toilet,3,XXXをランクZZZにするXXX,どうも\r"
            "K,看守,ヒント,Kanshu,1,XXXを増やす,どうも\r"
            "N,お金,ヒント,MONEY,5000,所持金,どうも\r"
            "K,鳥,ヒント,BIRD,1,ニワトリ,どうも\r"
            "K,謎,ヒント,Blank,0,なし,どうも";
        t["dayMissionDB"] = "K,日,ヒント,DAY,10,XXX日目,やった\rK,日,ヒント,DAY,30,XXX日目,やった\rK,日,ヒント,DAY,100,百日,やった";
        t["containMissionDB"] = "K,収容,ヒント,CONTAIN,20,二十人,やった";
        t["moneyMissionDB"] = "N,貯金,XXX円ためよう,MONEY,0,所持金XXX円以上XXX,やった";
        t["rewardMissionDB"] = "N,売上,XXX円かせごう,REWARD,0,売上XXX円,やった";
        t["simpleMissionDB"] = "P,頼み,EXP,1000,はい,いいえ\rK,頼み,STRESS,350,はい,いいえ\rK,頼み,STRESS,99,はい,いいえ";
        t["ExpMasta"] = "600\r601\r700";
        t["foodMasta"] = "パン,1,10,0\rカレー,6,25,-3";
        t["kaihouMasta"] = "Room,2,0,4\rRoom,3,0,4\rFood,2,0,4";
        resetMasterData(fixtureTableSource(t));
    }
    void TearDown() override { resetMasterData(); }

    // The next integer draws between 70 and 150.
    void drawPercents(std::vector<int32_t> ks) {
        std::vector<double> d;
        // Converts each wanted percentage into the raw draw that yields it over 70..150.
        for (int32_t k : ks) d.push_back(ScriptedRandom::forInt(k, 70, 150));
        runtime.setRandom(std::make_unique<ScriptedRandom>(d, &draws));
    }
};

}  // namespace zelko::testing
