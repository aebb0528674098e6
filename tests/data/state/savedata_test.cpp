/*
 * Takes the saved game state through its life: defaults filled in when it is built, the first load
 * with its slot unlocks, changes through setters, saving, and reopening by a new run. model()
 * gives a state that has not loaded yet, loaded() gives one that has, and restart() followed by
 * loaded() reads back what was flushed. The tests look at the state through its getters and at the
 * store's raw keys, because the two differ until a save. Observer notices and flushes are counted,
 * so a step that should stay silent is checked as well.
 */
#include "data/state/savedata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/missions/mission_factory.h"
#include "data/unlocks/unlock_status_manager.h"
#include "platform/base/game_error.h"
#include "state_fixture.h"

namespace zelko::testing {
namespace {

// Whole lists are compared at once, so a default of the wrong length fails just as a wrong entry
// does.
rt::Array zerosOf(size_t n) {
    rt::Array a;
    for (size_t i = 0; i < n; ++i) a.push(0);
    return a;
}

TEST_F(StateTest, AStoreWithoutGameKeysGetsEveryDefault) {
    // Building the state is enough to write the defaults into the store; no _load() is called
    // here.
    model();
    const rt::Object& d = store().data;
    EXPECT_EQ(num("money"), 1500);
    EXPECT_EQ(num("jailLv"), 1);
    EXPECT_EQ(num("days"), 1);
    for (const char* rank : {"factoryLv", "sewingLv", "laundryLv", "groundLv", "electroLv", "bathLv", "shokudoLv"})
        EXPECT_EQ(num(rank), 1) << rank;
    for (const char* zero : {"expPool", "stress", "levelupBonus", "last_history", "normaCompLv", "kanshuLog",
                             "birdLog", "lastKanshuNum"})
        EXPECT_EQ(num(zero), 0) << zero;
    // The index is the kind, 0 to 12, so the lists of guards and prisoners have the same length.
    EXPECT_EQ(*d.get("have_kanshu"), rt::Value(zerosOf(13)));
    EXPECT_EQ(*d.get("have_prisoners"), rt::Value(zerosOf(13)));
    EXPECT_EQ(*d.get("skillLv"), rt::Value(zerosOf(6)));
    for (const char* log : {"roomLog", "toiletLog", "medicalLog", "gorakuLog", "sirabeLog", "studyLog", "menkaiLog",
                            "foodLog"})
        EXPECT_EQ(*d.get(log), rt::Value(zerosOf(6))) << log;
    EXPECT_EQ(*d.get("containLog"), rt::Value(zerosOf(2)));
    EXPECT_EQ(*d.get("dayMissionLog"), rt::Value(zerosOf(3)));
    EXPECT_EQ(*d.get("fieldContains"), rt::Value(rt::Array{}));
    EXPECT_EQ(*d.get("missionDatas"), rt::Value(rt::Array{}));
    EXPECT_EQ(num("newUserFlg"), 1);
    EXPECT_EQ(flushes(), 1);  // nothing flushed by the constructor
}

TEST_F(StateTest, StoredValuesStayAndOnlyMissingOrNullKeysAreFilled) {
    store().data.set("money", -5);
    store().data.set("days", nullptr);
    store().data.set("jailLv", 7);
    // A short list is padded with zeros up to six entries and keeps what it had, so the 3 stays at
    // index 1.
    store().data.set("skillLv", rt::Array{0, 3});
    store().data.set("containLog", rt::Array{1, 0, 0, 1});  // an existing list keeps its length
    model();
    // A stored value can still be corrected while the keys are filled: -5 lies below the floor for
    // money and becomes 0.
    EXPECT_EQ(num("money"), 0);
    EXPECT_EQ(num("days"), 1);
    EXPECT_EQ(num("jailLv"), 7);
    EXPECT_EQ(*key("skillLv"), rt::Value(rt::Array{0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(*key("containLog"), rt::Value(rt::Array{1, 0, 0, 1}));
    // The new user mark is set for a store without game keys; this one already held some, so the
    // key stays absent.
    EXPECT_EQ(key("newUserFlg"), nullptr);
    save->_load();
    EXPECT_EQ(save->money(), 0);
    EXPECT_EQ(save->myLv(), 7);
    EXPECT_EQ(save->getSkillLv(1), 3);
}

TEST_F(StateTest, FirstLoadUnlocksSlotsInFieldOrderAndNotifiesTwice) {
    SAVEDATA& s = model();
    CountingObserver observer;
    // The observer is added between building and loading, since loaded() would have sent the first
    // notices before it could listen.
    s.addObserver(observer);
    s._load();

    std::vector<std::pair<int32_t, int32_t>> unlocked;
    for (int32_t f = 0; f < FieldSaveData::kFields; ++f)
        for (const auto& slot : s.getFieldData()[static_cast<size_t>(f)]->slots())
            if (slot->getLevel() == 1) unlocked.emplace_back(f, slot->getSlotNo());
    std::vector<std::pair<int32_t, int32_t>> want;
    // Ten unlocks take all eight slots of field 1 and spill over into the first two of field 2;
    // field 0 takes none.
    for (int32_t i = 0; i < 8; ++i) want.emplace_back(1, i);
    want.emplace_back(2, 0);
    want.emplace_back(2, 1);
    EXPECT_EQ(unlocked, want);
    EXPECT_EQ(observer.notices, 2);  // the nested load of the unlock save, then this one
    EXPECT_EQ(flushes(), 2);

    // Stored as [hole, class, level] within each field's limit, fifteen entries per field.
    const rt::Array& fields = key("fieldContains")->asArray();
    ASSERT_EQ(fields.size(), 10u);
    const rt::Array& field2 = fields.at(2)->asArray();
    EXPECT_EQ(field2.size(), 15u);
    EXPECT_TRUE(field2.at(1)->asArray().isHole(0));
    EXPECT_EQ(*field2.at(1)->asArray().at(1), rt::Value("Blank"));
    EXPECT_EQ(*field2.at(1)->asArray().at(2), rt::Value(1));
    EXPECT_EQ(*field2.at(2)->asArray().at(2), rt::Value(0));
    // Field 2 has 12 usable slots, so index 12 is the first past its limit. Its entry is empty but
    // still present, which keeps the field at fifteen entries.
    EXPECT_TRUE(field2.at(12)->asArray().empty());

    // A second load finds nothing to unlock: one notice, no flush.
    s._load();
    EXPECT_EQ(observer.notices, 3);
    EXPECT_EQ(flushes(), 2);
}

TEST_F(StateTest, RoomsAndUnlockedSlotsKeepTheirLevelAndAreCountedInTheWalk) {
    // A room in field 1 slot 0 counts as one of the ten: the walk counts every slot.
    rt::Array field1;
    field1.set(0, rt::Array{nullptr, "Room", 3});
    rt::Array fields;
    // Setting index 1 leaves index 0 as a hole, so the load also has to cope with a field that has
    // no stored list.
    fields.set(1, field1);
    store().data.set("fieldContains", fields);
    SAVEDATA& s = loaded();
    auto& slots = s.getFieldData()[1]->slots();
    EXPECT_EQ(slots[0]->getClass(), "Room");
    EXPECT_EQ(slots[0]->getLevel(), 3);
    EXPECT_EQ(s.getFieldData()[2]->slots()[1]->getLevel(), 1);
    // If the room did not use up one of the ten unlocks, the last one would reach this slot and
    // raise it to level 1.
    EXPECT_EQ(s.getFieldData()[2]->slots()[2]->getLevel(), 0);
    EXPECT_EQ(s.getRoomNum("Room"), 1);
    // One of the 38 usable slots holds the room, which leaves 37 blanks, locked ones included.
    EXPECT_EQ(s.getRoomNum("Blank"), 37);
    EXPECT_FALSE(s.haveOverTwoRoom());
}

TEST_F(StateTest, ASaveWritesTheMarkedSlotClearsItsMarkAndHandsOutNewLists) {
    SAVEDATA& s = loaded();
    // Kept for the comparison below: a save replaces the lists, so code that holds one across a
    // save must fetch it again to see the current list.
    auto oldList = s.getFieldData()[4];
    auto slot = oldList->slots()[6];
    slot->setClass("Toilet");
    slot->setLevel(2);
    // The edit is made on the slot object itself, and the mark has to be set before _save(), which
    // clears it once the slot is written.
    slot->overWriteFlg = true;
    s._save();
    EXPECT_FALSE(slot->overWriteFlg);
    EXPECT_NE(s.getFieldData()[4], oldList);
    EXPECT_EQ(s.getFieldData()[4]->slots()[6]->getClass(), "Toilet");
    EXPECT_EQ(s.getBuildCounting("Toilet"), 1);
    EXPECT_EQ(s.getRoomNum("Toilet"), 1);
}

TEST_F(StateTest, SettersClamp) {
    SAVEDATA& s = loaded();
    s.setPrisoner(1, 1000);
    EXPECT_EQ(s.havePrisoner(1), 999);
    s.setPrisoner(1, -1);
    EXPECT_EQ(s.havePrisoner(1), 0);
    // Guards have the floor at 0 but not the prisoners' ceiling of 999, so 5000 is kept whole.
    s.setKanshu(2, 5000);
    EXPECT_EQ(s.haveKanshu(2), 5000);
    s.setKanshu(2, -3);
    EXPECT_EQ(s.haveKanshu(2), 0);
    s.setKanshu(1, 2147483647);  // the total wraps as a stored integer would
    s.setKanshu(2, 1);
    // 2147483647 + 1 wraps to the lowest 32-bit value. It is written as a subtraction because the
    // literal 2147483648 does not fit an int.
    EXPECT_EQ(s.kanshu_num(), -2147483647 - 1);
    s.setKanshu(1, 0);
    s.setKanshu(2, 0);
    // A kind outside the list reads as none held instead of failing.
    EXPECT_EQ(s.havePrisoner(40), 0);

    s.setSkillLv(1, 4);
    s.setSkillLv(5, 6);
    // Skill numbers are clamped into 1 to 5 for reading and writing alike, so -1 and -2 both reach
    // skill 1, and 7 reaches skill 5.
    EXPECT_EQ(s.getSkillLv(-1), 4);
    EXPECT_EQ(s.getSkillLv(7), 6);
    s.setSkillLv(-2, 2);
    EXPECT_EQ(s.getSkillLv(1), 2);

    s.setMoney(-5);
    EXPECT_EQ(s.money(), 0);
    s.setMoney(5e12);
    EXPECT_EQ(s.money(), 999999999999.0);
    // A known amount is set first, so that the check after the throw can tell that the rejected
    // value changed nothing.
    s.setMoney(250.5);
    try {
        s.setMoney(std::numeric_limits<double>::quiet_NaN());
        ADD_FAILURE() << "no error";
    } catch (const rt::GameError& e) {
        EXPECT_STREQ(e.what(), "isNAN");
    }
    EXPECT_EQ(s.money(), 250.5);

    s.setMyLv(0);
    EXPECT_EQ(s.myLv(), 1);
    s.setMyLv(120);
    EXPECT_EQ(s.myLv(), 99);
    // The setter passes the level on to the unlock manager, and passes the clamped 99 rather than
    // the 120 it was given.
    EXPECT_EQ(UnlockStatusManager::getInstance().getMyJailLv(), 99);

    s.setStress(-4);
    EXPECT_EQ(s.stress(), 0);
    s.setLastHistory(12.9);
    // Unlike setMoney, this setter ignores a value that is not a number and keeps the 12 that was
    // cut from 12.9.
    s.setLastHistory(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(s.getLastHistory(), 12);

    s.setUniqueLv("Lunch", 7);  // not clamped
    s.setUniqueLv("Room", 3);   // no unique facility
    EXPECT_EQ(s.getUniqueLv("Lunch"), 7);
    // The key "Lunch" leads to the rank read by shokudoLv(), so the key and the getter do not
    // share a name.
    EXPECT_EQ(s.shokudoLv(), 7);
    EXPECT_EQ(s.getUniqueLv("Room"), 0);
    s.setUniqueLv("Sewing", 4);
    // Factory number 2 reads the Sewing rank, while number 4 belongs to no factory and reads 0.
    EXPECT_EQ(s.getFactoriesLvByNo(2), 4);
    EXPECT_EQ(s.getFactoriesLvByNo(1), 1);
    EXPECT_EQ(s.getFactoriesLvByNo(4), 0);
}

TEST_F(StateTest, AddExpGainsOneLevelAtMostAndStopsAt99) {
    store().data.set("jailLv", 3);
    store().data.set("expPool", 90);
    SAVEDATA& s = loaded();
    CountingObserver observer;
    // Added after the load, so the count of 0 checked below covers the addExp calls alone.
    s.addObserver(observer);
    const int32_t flushed = flushes();

    // The pool reaches 90 + 500 = 590 against a need of 100. The level rises by one, the pool is
    // emptied instead of keeping 490, and the bonus grows by 100 × the new level, here 400.
    s.addExp(500);  // need 100 at level 3
    EXPECT_EQ(s.myLv(), 4);
    EXPECT_EQ(s.exp_pool(), 0);
    EXPECT_EQ(s.levelupBonus(), 400);
    s.addExp(5000);  // need 200 at level 4: one level only, the excess is not carried
    EXPECT_EQ(s.myLv(), 5);
    EXPECT_EQ(s.exp_pool(), 0);
    EXPECT_EQ(s.levelupBonus(), 900);
    s.addExp(10);
    EXPECT_EQ(s.myLv(), 5);
    EXPECT_EQ(s.exp_pool(), 10);
    EXPECT_EQ(observer.notices, 0);
    // addExp changes the state in memory only, so the gain is lost unless a save follows.
    EXPECT_EQ(flushes(), flushed);

    // The bonus gathers over the two level gains, 400 + 500, and is paid into the money once;
    // clearing it keeps a second call from paying again.
    s.onBonusReflection();
    EXPECT_EQ(s.money(), 1500 + 900);
    EXPECT_EQ(s.levelupBonus(), 0);

    s.setMyLv(98);
    s.addExp(1 << 20);
    EXPECT_EQ(s.myLv(), 99);
    // On reaching 99 the pool is set to the full need and not emptied. Later gains are still added
    // on top of it, which gives 4957 after 7 more.
    EXPECT_EQ(s.exp_pool(), 99 * 50);  // the need at level 99
    s.addExp(7);
    EXPECT_EQ(s.myLv(), 99);
    EXPECT_EQ(s.exp_pool(), 99 * 50 + 7);
}

// Keys read "as integers" cut fractions and read unreadable values as 0; keys read "as a
// number" keep fractions; the ranks are not clamped, the level is.
TEST_F(StateTest, StoredFormsAreReadAsIntegersOrNumbersByKey) {
    rt::Object& d = store().data;
    d.set("days", "12");
    d.set("expPool", "abc");
    d.set("levelupBonus", 12.7);
    d.set("bathLv", 9);
    d.set("shokudoLv", 0);
    d.set("jailLv", 150);
    d.set("money", "250.5");
    d.set("last_history", 3.7);
    d.set("stress", true);
    // The fraction is cut toward zero, so -4.9 becomes -4 and not -5.
    d.set("lastKanshuNum", -4.9);
    // The null and the text both count as no prisoners, and 2.9 counts as 2, which makes the total
    // of 2 checked at the end.
    d.set("have_prisoners", rt::Array{nullptr, 2.9, "x"});
    SAVEDATA& s = loaded();
    const std::pair<const char*, double> cases[] = {
        {"days", s.days()},
        {"expPool", s.exp_pool()},
        {"levelupBonus", s.levelupBonus()},
        {"bathLv", s.bathLv()},
        {"shokudoLv", s.shokudoLv()},
        {"jailLv", s.myLv()},
        {"money", s.money()},
        {"last_history", s.getLastHistory()},
        {"stress", s.stress()},
        {"lastKanshuNum", s.lastKanshuNum()},
        {"prisoners 1", s.havePrisoner(1)},
        {"prisoners 2", s.havePrisoner(2)},
    };
    // The values stand in the order of the cases above and are matched by index, so a new case
    // needs its value at the same place.
    const double want[] = {12, 0, 12, 9, 0, 99, 250.5, 3.7, 1, -4, 2, 0};
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].second, want[i]) << cases[i].first;
    EXPECT_EQ(s.human(), 2);
}

// A stored slot entry is [unused, class, level]; without a class it is a locked "Blank". A negative
// level reads as 0, so the load finds its rank record.
TEST_F(StateTest, SlotEntriesReadClassAndLevelOrAnEmptyLockedSlot) {
    // Field 5 lies past the first ten slots, so the unlock leaves it alone.
    rt::Array field5;
    field5.set(0, rt::Array{nullptr, "Room", 3});
    // Without a class the stored level 4 is dropped too, since a blank slot read this way has to
    // be locked.
    field5.set(1, rt::Array{nullptr, nullptr, 4});
    field5.set(2, "junk");
    field5.set(3, rt::Array{nullptr, "Toilet"});
    // A level stored as text is still read as a number, while a class without a level, as in the
    // entry before, gives level 0.
    field5.set(4, rt::Array{nullptr, "Room", "2"});
    field5.set(5, rt::Array{});
    field5.set(6, rt::Array{nullptr, "Room", -3});
    rt::Array fields;
    fields.set(5, field5);
    store().data.set("fieldContains", fields);
    SAVEDATA& s = loaded();
    const auto& slots = s.getFieldData()[5]->slots();
    const std::pair<std::string, int32_t> want[] = {{"Room", 3},   {"Blank", 0}, {"Blank", 0},
                                                    {"Toilet", 0}, {"Room", 2},  {"Blank", 0},
                                                    {"Room", 0}};
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(slots[i]->getClass(), want[i].first) << "slot " << i;
        EXPECT_EQ(slots[i]->getLevel(), want[i].second) << "slot " << i;
        EXPECT_EQ(slots[i]->getSlotNo(), static_cast<int32_t>(i));
    }
}

TEST_F(StateTest, AReloadNeverLowersALevelReachedInMemory) {
    SAVEDATA& s = loaded();
    s.setMyLv(12);
    // No save runs between the setter and this reload, yet the state and the store both hold 12
    // afterwards, so an older stored level must not win.
    s._load();
    EXPECT_EQ(s.myLv(), 12);
    EXPECT_EQ(num("jailLv"), 12);
}

TEST_F(StateTest, MissionSaveKeepsTenRowsAndLoadMissionRebuildsThem) {
    SAVEDATA& s = loaded();
    EXPECT_TRUE(s.loadMission().empty());

    SAVEDATA::Missions held;
    held.push_back(MissionFactory::getBuildMission(1, 4, 5));
    held.push_back(MissionFactory::getMoneyMission(1, 5000, 4, 5));
    held.push_back(MissionFactory::getRewardMission(1, 700, 4, 5));
    held.push_back(MissionFactory::getDayMission(2, 3));
    // Seven more make eleven missions, one over the limit, so the last is left out of the saved
    // rows.
    for (int i = 0; i < 7; ++i) held.push_back(MissionFactory::getBuildMission(2, 4, 5));
    s.missionSave(held);
    const rt::Array& rows = key("missionDatas")->asArray();
    ASSERT_EQ(rows.size(), 10u);
    // A build row holds the type, the data index, the character number and the target level. The 4
    // passed to the factory is not stored.
    EXPECT_EQ(*rows.at(0), rt::Value(rt::Array{"BUILD", 1, 5, 2}));
    // A money row keeps 0 in the third place even though a character number was given, and holds
    // the target amount in the last.
    EXPECT_EQ(*rows.at(1), rt::Value(rt::Array{"MONEY", 1, 0, 5000}));

    auto back = s.loadMission();
    ASSERT_EQ(back.size(), 10u);
    // The building's name is not in the row, so it has to be found again from data index 1 when
    // the mission is rebuilt.
    EXPECT_EQ(back[0]->getBuildType(), "Room");
    EXPECT_EQ(back[0]->getCharNo(), 5);
    EXPECT_EQ(back[1]->getMissionType(), "MONEY");
    EXPECT_EQ(back[1]->getMokuhyouLv(), 5000);
    EXPECT_EQ(back[2]->getMissionType(), "REWARD");
    EXPECT_EQ(back[2]->getMokuhyouLv(), 700);
    EXPECT_EQ(back[3]->getMissionType(), "DAY");
    EXPECT_EQ(back[3]->getMokuhyouLv(), 30);
    EXPECT_EQ(back[3]->getCharNo(), 3);

    // Fewer missions leave rows of four zeros, which are skipped; a missing row ends the list.
    s.missionSave({held[0], held[1]});
    EXPECT_EQ(*key("missionDatas")->asArray().at(9), rt::Value(rt::Array{0, 0, 0, 0}));
    EXPECT_EQ(s.loadMission().size(), 2u);

    // Four rows lead to one mission: the zeros are passed over, data index 2 is read, and the hole
    // ends the reading before the last row is reached.
    rt::Array gap;
    gap.push(rt::Array{0, 0, 0, 0});
    gap.push(rt::Array{"BUILD", 2, 1, 1});
    gap.pushHole();
    gap.push(rt::Array{"BUILD", 1, 1, 1});
    store().data.set("missionDatas", gap);
    auto partial = s.loadMission();
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_EQ(partial[0]->getDataIndex(), 2);
}

TEST_F(StateTest, HeldMissionsAndStateGoOutUnderOneFlush) {
    SAVEDATA& s = loaded();
    const int32_t before = flushes();
    s.setMoney(4321);
    s.saveWithMissions({MissionFactory::getBuildMission(2, 1, 1)});
    // One flush for both means there is no moment between two writes when the new money is on disk
    // without the missions.
    EXPECT_EQ(flushes(), before + 1);

    restart();
    SAVEDATA& again = loaded();
    EXPECT_EQ(again.money(), 4321);
    ASSERT_EQ(again.loadMission().size(), 1u);
    EXPECT_EQ(again.loadMission()[0]->getBuildType(), "Toilet");
}

TEST_F(StateTest, ObserversAreToldInOrderOnceEachAndTheirErrorsSwallowed) {
    SAVEDATA& s = loaded();
    std::vector<std::string> heard;
    CountingObserver last, broken, field;
    for (auto [o, name] : {std::pair{&last, "last"}, {&broken, "broken"}, {&field, "field"}}) {
        o->heard = &heard;
        o->name = name;
    }
    broken.fail = true;
    field.fieldContainer = true;
    // The throwing observer is added first, so the other two are heard only if its error does not
    // end the round.
    s.addObserver(broken);
    s.addObserver(field);
    s.addObserver(last);
    s.addObserver(last);  // ignored
    s._load();
    // In the order they came, after the broken one threw.
    EXPECT_EQ(heard, (std::vector<std::string>{"broken", "field", "last"}));

    heard.clear();
    // Each of the four setters sends one notice, and two of the three observers hear it, which
    // makes the eight entries below.
    s.setPrisoner(1, 3);
    s.setKanshu(1, 2);
    s.setSkillLv(2, 1);
    s.setUniqueLv("Bath", 2);
    // The field container hears only loads.
    EXPECT_EQ(heard, (std::vector<std::string>{"broken", "last", "broken", "last", "broken", "last", "broken", "last"}));
    EXPECT_EQ(field.notices, 1);

    s.deleteObserver(last);
    s._load();
    // One load and four setters make five; the load after the removal adds nothing.
    EXPECT_EQ(last.notices, 5);
}

TEST_F(StateTest, ADestroyedObserverIsNeverCalled) {
    SAVEDATA& s = loaded();
    CountingObserver survivor;
    {
        // The observer's life ends with this block and the test never removes it by hand, so its
        // entry must not outlive it in a usable form.
        CountingObserver gone;
        s.addObserver(gone);
    }
    s.addObserver(survivor);
    s._load();  // would read freed memory if the entry were called
    EXPECT_EQ(survivor.notices, 1);
}

TEST_F(StateTest, CompletedMissionsReachTheLogAndTheStore) {
    SAVEDATA& s = loaded();
    s.addCompMission(*MissionFactory::getBuildMission(1, 1, 1));  // Room 2
    s.addCompMission(*MissionFactory::getBuildMission(1, 1, 1));
    s.addCompMission(*MissionFactory::getDayMission(2, 1));
    s.addCompMission(*MissionFactory::getContainMission(1, 1));
    s.addCompMission(*MissionFactory::getMoneyMission(1, 10, 1, 1));  // records nothing
    MissionLog log = s.getMissionLog();
    // The target level is the index in the log and repeats add up: two missions for level 2 put a
    // 2 at index 2.
    EXPECT_EQ(log.getRoomLog(), (std::vector<int32_t>{0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(log.getDayMissionLog(), (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(log.getContainLog(), (std::vector<int32_t>{0, 1}));
    // The log is checked in the state first; the store's lists are compared only after this save
    // has written them.
    s._save();
    EXPECT_EQ(*key("roomLog"), rt::Value(rt::Array{0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(*key("containLog"), rt::Value(rt::Array{0, 1}));
}

// Every key changed, saved, the store reopened from disk by a new run, loaded back equal.
TEST_F(StateTest, AChangedStateSurvivesSaveAndReopenKeyForKey) {
    store().data.set("stress", 6);  // read and written back unchanged
    store().data.set("normaCompLv", 2);
    SAVEDATA& s = loaded();
    s.setMoney(123456.75);
    s.setDays(42);
    s.setMyLv(9);
    s.addExp(17);
    for (auto [key, rank] : {std::pair{"Factory", 2}, {"Sewing", 3}, {"Laundry", 4}, {"Ground", 5}, {"Electro", 2},
                             {"Bath", 3}, {"Lunch", 4}})
        s.setUniqueLv(key, rank);
    s.setLastKanshuNum(8);
    // The setter cuts the fraction before anything is saved, which is why 98765 is expected after
    // the restart.
    s.setLastHistory(98765.4);
    for (int32_t k = 0; k < 13; ++k) {
        // The values differ from kind to kind and between the two lists, so a shifted index or
        // swapped lists would show up.
        s.setPrisoner(k, k * 3);
        s.setKanshu(k, k + 1);
    }
    for (int32_t sk = 1; sk <= 5; ++sk) s.setSkillLv(sk, sk);
    // Level 9 becomes 10 and the bonus becomes 10 × 100. The 17 gained before is lost as the pool
    // empties, so the 17 on the next line is what comes back.
    s.addExp(1 << 20);  // a level and its bonus
    s.addExp(17);
    build(1, 0, "Room", 2);
    build(2, 1, "Toilet", 1);
    s.addCompMission(*MissionFactory::getBuildMission(2, 1, 1));
    s.addCompMission(*MissionFactory::getDayMission(1, 1));
    s.addCompMission(*MissionFactory::getContainMission(2, 1));
    // These four missions fill four different logs: food at level 2, medical at level 5, and the
    // two plain counters for guards and birds.
    for (int32_t row = 3; row <= 6; ++row) s.addCompMission(*MissionFactory::getBuildMission(row, 1, 1));
    s.saveWithMissions({MissionFactory::getMoneyMission(1, 900, 2, 3)});
    const rt::Object written = store().data;

    restart();
    SAVEDATA& b = loaded();
    EXPECT_EQ(b.money(), 123456.75);
    EXPECT_EQ(b.days(), 42);
    EXPECT_EQ(b.myLv(), 10);
    EXPECT_EQ(b.exp_pool(), 17);
    EXPECT_EQ(b.levelupBonus(), 1000);
    EXPECT_EQ(b.stress(), 6);
    EXPECT_EQ(b.normaCompLv(), 2);
    EXPECT_EQ(b.factoryLv(), 2);
    EXPECT_EQ(b.sewingLv(), 3);
    EXPECT_EQ(b.laundryLv(), 4);
    EXPECT_EQ(b.groundLv(), 5);
    EXPECT_EQ(b.electroLv(), 2);
    EXPECT_EQ(b.bathLv(), 3);
    EXPECT_EQ(b.shokudoLv(), 4);
    EXPECT_EQ(b.lastKanshuNum(), 8);
    EXPECT_EQ(b.getLastHistory(), 98765);
    for (int32_t k = 0; k < 13; ++k) {
        EXPECT_EQ(b.havePrisoner(k), k * 3);
        EXPECT_EQ(b.haveKanshu(k), k + 1);
    }
    for (int32_t sk = 1; sk <= 5; ++sk) EXPECT_EQ(b.getSkillLv(sk), sk);
    EXPECT_EQ(b.getFieldData()[1]->slots()[0]->getClass(), "Room");
    EXPECT_EQ(b.getFieldData()[1]->slots()[0]->getLevel(), 2);
    EXPECT_EQ(b.getFieldData()[2]->slots()[1]->getClass(), "Toilet");
    EXPECT_EQ(b.getBuildCounting("Toilet"), 1);
    MissionLog log = b.getMissionLog();
    EXPECT_EQ(log.getToiletLog(), (std::vector<int32_t>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(log.getDayMissionLog(), (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(log.getContainLog(), (std::vector<int32_t>{0, 0}));  // index 2 is past the flags
    EXPECT_EQ(log.getFoodLog(), (std::vector<int32_t>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(log.getMedicalLog(), (std::vector<int32_t>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(log.getKanshuLog(), 1);
    EXPECT_EQ(log.getBirdLog(), 1);
    ASSERT_EQ(b.loadMission().size(), 1u);
    EXPECT_EQ(b.loadMission()[0]->getMokuhyouLv(), 900);
    // Compared after the new run has loaded, so this also fails if loading a complete save fills
    // in, converts or unlocks anything.
    EXPECT_EQ(store().data, written);
}

}  // namespace
}  // namespace zelko::testing
