#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/state/savedata.h"
#include "data/store/my_file_object.h"
#include "data/store/store_process.h"
#include "data/tables/fixture_tables.h"
#include "data/unlocks/master_data_reset.h"
#include "data/unlocks/unlock_status_manager.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/storage/temp_dir.h"

namespace zelko::testing {

// Fixture tables with figures chosen for the rules under test:
// - jail: capacity 37 / stress 3 at rank 1, 50 / 4 at rank 2; toilet ("Boost"): merit 15 at
//   rank 1, 10 at rank 2, no capacity, stress 1 and 2;
// - skills at level 1: 1 → 5 places, 2 → 3, 3 → 1.2, 4 → 1.15, 5 → 80 per coin;
// - level 1 unlocks one capacity step (100 places) and 10 slots; level L grants L × 100 on
//   reaching it; the need is 100 at level 3 and L × 50 elsewhere;
// - power plant multiplier 1 at rank 1, 1.1 at rank 2;
// - prisoner kind 1: capacity 2, product 100.5, violence 6 (level 2 from 10 held: 3, 120, 7);
//   kind 2: capacity 1, product 50, violence -20; kind 3: capacity 1, product 10, violence 8; guards: kind 1 pressure 20, kind 2 pressure 60;
// - two contain-mission rows and three day-mission rows (targets 10, 30, 100).
inline std::map<std::string, std::string, std::less<>> stateTables() {
    std::map<std::string, std::string, std::less<>> t;
    t["jailMasta"] = "100,37,0,0,0,3,d,1\r200,50,0,0,0,4,d,2";
    t["toiletMasta"] = "100,0,0,15,0,1,d,1\r200,0,0,10,0,2,d,2";
    const char* merits[] = {"5", "3", "1.2", "1.15", "80"};
    for (int s = 1; s <= 5; ++s) t["skillMasta" + std::to_string(s)] = std::string("1000,") + merits[s - 1] + "\r2000," + merits[s - 1];
    t["skillNameMasta"] = "a\rb\rc\rd\re";
    std::string kaihou = "Capacity,1,0,10\r", exp;
    for (int lv = 2; lv <= 99; ++lv) kaihou += "Room,1," + std::to_string(lv * 100) + ",10\r";
    for (int lv = 1; lv <= 99; ++lv) exp += std::to_string(lv == 3 ? 100 : lv * 50) + "\r";
    t["kaihouMasta"] = kaihou;
    t["ExpMasta"] = exp;
    t["electroMasta"] = "0,1,1,e1,1\r100,1.1,1,e2,1";
    for (const char* area : {"bathMasta", "lunchMasta", "groundMasta"}) t[area] = "0,1,1.2,a1,1\r100,1,1.1,a2,1";
    t["shujinLvNumMasta"] = "0\r10";
    t["shujinMasta1"] = "0,2,100.5,6\r10,3,120,7";
    t["shujinMasta2"] = "0,1,50,-20";
    t["shujinMasta3"] = "0,1,10,8\r10,1,10,8";
    t["employeeMasta"] = "新人,100,20\r先輩,250,60";
    t["containMissionDB"] = "K,収容,h,CONTAIN,20,c,a\rK,収容,h,CONTAIN,40,c,a";
    t["dayMissionDB"] = "K,日,h,DAY,10,c,a\rK,日,h,DAY,30,c,a\rK,日,h,DAY,100,c,a";
    t["buildMissionDB"] = "K,牢屋,h,Room,2,XXXをランクZZZ,a\rP,トイレ,h,Toilet,1,XXX,a\rK,看守,h,Kanshu,1,c,a\r"
                          "K,鳥,h,Bird,1,c,a\rP,ご飯,h,Food,2,c,a\rK,医務,h,Medical,5,c,a";
    t["moneyMissionDB"] = "N,貯金,XXX円,MONEY,0,XXX円,a";
    t["rewardMissionDB"] = "N,売上,XXX円,REWARD,0,XXX円,a";
    return t;
}

// Counts its notices; may fail on each.
struct CountingObserver : SaveObserver {
    int notices = 0;
    bool fail = false;
    bool fieldContainer = false;
    // When set, each notice appends `name` there, so that tests see the order.
    std::vector<std::string>* heard = nullptr;
    std::string name;
    void updateSAVE() override {
        ++notices;
        if (heard) heard->push_back(name);
        if (fail) throw std::runtime_error("observer broke");
    }
    bool isFieldContainer() const override { return fieldContainer; }
};

class StateTest : public ::testing::Test {
protected:
    rt::testing::TempDir tmp;
    rt::HeadlessRuntime runtime;
    std::optional<StoreProcess> process;
    std::unique_ptr<SAVEDATA> save;

    void SetUp() override {
        resetMasterData(fixtureTableSource(stateTables()));
    }
    void TearDown() override {
        save.reset();
        process.reset();
        resetMasterData();
    }

    // A new start of the app on the same storage directory.
    MyFileObject& store() {
        if (!process) process.emplace(tmp.path());
        return process->getLocal("zelko");
    }
    void restart() {
        save.reset();
        process.reset();
        UnlockStatusManager::resetInstance();
    }
    SAVEDATA& model() {
        save = std::make_unique<SAVEDATA>(store());
        return *save;
    }
    SAVEDATA& loaded() {
        SAVEDATA& s = model();
        s._load();
        return s;
    }
    int32_t flushes() { return store().loaded_iterator; }
    const rt::Value* key(const char* k) { return store().data.get(k); }
    double num(const char* k) { return key(k) && key(k)->isNumber() ? key(k)->asNumber() : -1; }
    // Stores rooms as [field, slot, class, level] before the model reads them.
    void seedRooms(std::initializer_list<std::tuple<int, int, const char*, int>> rooms) {
        rt::Array fields;
        for (auto [f, slot, cls, level] : rooms) {
            if (!fields.at(static_cast<size_t>(f))) fields.set(static_cast<size_t>(f), rt::Array{});
            fields.at(static_cast<size_t>(f))->asArray().set(static_cast<size_t>(slot), rt::Array{nullptr, cls, level});
        }
        store().data.set("fieldContains", fields);
    }
    // Puts a room into a slot of the field and saves it through the game state.
    void build(int32_t field, int32_t slot, const char* cls, int32_t level) {
        auto list = save->getFieldData()[static_cast<size_t>(field)];
        SlotData& s = *list->slots()[static_cast<size_t>(slot)];
        s.setClass(cls);
        s.setLevel(level);
        s.overWriteFlg = true;
    }
};

}  // namespace zelko::testing
