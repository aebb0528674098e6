/*
 * Checks the records that ObjectFactory and CharFactory build from the master tables, along with
 * their caches, the face clips and the field objects. Each test runs on the tables of
 * fixtureTexts(), whose values are built from row number and table name so that an expected value
 * shows which row was read. The factories keep what they have built, so tables and caches have to
 * be replaced together, before and after each test. Numbers mostly count from 1, and what lies
 * outside the range depends on the record: a clamped row, a null pointer, a default value or a
 * GameError.
 */
#include "data/records/object_factory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/records/char_factory.h"
#include "data/tables/fixture_tables.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"

namespace zelko {

// Stands outside the unnamed namespace so that it is the same zelko::FieldObject that
// ObjectFactory's maker returns; a class inside it would be a different type.
class FieldObject {
public:
    explicit FieldObject(std::string key) : key(std::move(key)) {}
    std::string key;
};

namespace {

// Builds five ranks whose columns are multiples of the rank, so a wrong row or column shows up in
// the value. Rank 5 of jailMasta reads 500,50,0,5,0,10,jailMasta5,15.
std::string ranks(const std::string& tag) {
    std::string text;
    // price, capacity, increase, merit, demerit, stress, detail, unlock level
    for (int r = 1; r <= 5; ++r)
        text += std::to_string(r * 100) + "," + std::to_string(r * 10) + ",0," + std::to_string(r) + ",0," +
                std::to_string(r * 2) + "," + tag + std::to_string(r) + "," + std::to_string(r * 3) + "\r";
    return text;
}

std::map<std::string, std::string, std::less<>> fixtureTexts() {
    std::map<std::string, std::string, std::less<>> texts;
    for (const char* name : {"jailMasta", "toiletMasta", "studyMasta", "sirabeMasta", "gorakuMasta", "menkaiMasta",
                             "kanshuMasta", "medicalMasta"})
        texts[name] = ranks(name);
    // Works and areas get three rows, fewer than the five of the rooms, so a rank of 4 is already
    // past their end.
    for (const char* name : {"laundrySpecMasta", "sewingSpecMasta", "factorySpecMasta", "groundMasta",
                             "bathMasta", "electroMasta", "lunchMasta"})
        texts[name] = std::string("0,1,0.5,") + name + "1,1\r2000,1.2,1.5," + name + "2,8\r5000,1.5,2," + name + "3,15";
    // The price "abc" in the fourth row is there for the case of a cost that is not a number.
    texts["foodMasta"] = "パン,1,10,0\rカレー,6,25,-3\rステーキ,20,60,-6.5\r豪華弁当,50,abc,-10";
    texts["employeeMasta"] = "新人,100,20\r先輩,250,60";
    texts["kaihouMasta"] = "Room,1,0,4\rSlot,0,500,6\rRoom,2,1000,6";
    texts["ExpMasta"] = "30\r60\r120";
    texts["shujinLvNumMasta"] = "0\r10\r30";
    texts["shujinMasta1"] = "0,10,100,3\r10,9,130,4\r30,8,170.9,5";
    texts["capNormaMasta"] = "100,1000\r300,5000";
    texts["tutorialMasta"] = "<b>ようこそ</b>,OP\r牢屋を建てよう,BUILD";
    texts["skillNameMasta"] = "体力作り\r心の教室\r職業訓練\r整理整頓\r節約術";
    for (int s = 1; s <= 5; ++s) {
        std::string t;
        // Cost is 1000 times the level and merit is 100 times the skill plus the level, so 503 can
        // only be skill 5 at level 3.
        for (int lv = 1; lv <= 10; ++lv) t += std::to_string(lv * 1000) + "," + std::to_string(s * 100 + lv) + "\r";
        texts["skillMasta" + std::to_string(s)] = t;
    }
    std::string ranking;
    // Falls from 99000 in row 1 to 1000 in row 99, which makes each row's figure unique.
    for (int lv = 1; lv <= 99; ++lv) ranking += std::to_string(100000 - lv * 1000) + "\r";
    texts["rankingMasta"] = ranking;
    return texts;
}

class ObjectFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The caches are emptied after the tables are in place, so that the first lookup of a test
        // builds its record from these texts and not from those of an earlier test.
        testing::useFixtureTables(fixtureTexts());
        ObjectFactory::clearCaches();
        CharFactory::clearCaches();
    }
    void TearDown() override {
        Tables::resetInstance();
        ObjectFactory::clearCaches();
        CharFactory::clearCaches();
        // Empty makers undo what a test installed. Without this a later test could call a lambda
        // that refers to locals of a finished one.
        ObjectFactory::setClipMaker({});
        ObjectFactory::setFieldObjectMaker({});
    }
};

TEST_F(ObjectFactoryTest, ClassKeysNumbersAndNames) {
    const std::vector<std::pair<int32_t, std::string>> numbers = {
        {0, "Blank"}, {1, "Room"}, {2, "Toilet"}, {3, "Study"}, {4, "Menkai"}, {5, "Sirabe"},
        {6, "Goraku"}, {7, "Medical"}, {8, "undefined"}, {-1, "undefined"}};
    // Numbers outside 0..7, on either side, give the text "undefined" and not an empty string.
    for (auto& [no, key] : numbers) EXPECT_EQ(ObjectFactory::getClassNameByNo(no), key) << no;
    EXPECT_EQ(ObjectFactory::getRoomNameFromNo(1), "牢屋");
    EXPECT_EQ(ObjectFactory::getRoomNameFromNo(8), "");
    EXPECT_EQ(ObjectFactory::getRoomNameFromClass("Kansyu"), "管理室");
    EXPECT_EQ(ObjectFactory::getRoomNameFromClass("Lunch"), "食堂");
    EXPECT_EQ(ObjectFactory::getRoomNameFromClass("Food"), "");
    // Kansyu is the key of the room; Kanshu, spelled with an h, is not a room key, as the check
    // further down confirms.
    EXPECT_EQ(ObjectFactory::getRoomNameFromClass("Kanshu"), "");
    for (const char* key : {"Blank", "Room", "Toilet", "Study", "Sirabe", "Goraku", "Menkai", "Kansyu", "Medical"})
        EXPECT_TRUE(ObjectFactory::checkExistClass(key)) << key;
    for (const char* key : {"Bath", "Factory", "Kanshu", "undefined", ""})
        EXPECT_FALSE(ObjectFactory::checkExistClass(key)) << key;
    EXPECT_TRUE(ObjectFactory::isFactories("Sewing"));
    EXPECT_FALSE(ObjectFactory::isFactories("Electro"));
}

TEST_F(ObjectFactoryTest, RoomRanksAreCachedAndCapped) {
    auto five = ObjectFactory::getClassMasta("Room", 5);
    ASSERT_NE(five, nullptr);
    // Comparing the pointers shows that the rank is capped before the cache is consulted: 9 finds
    // the record made for 5.
    EXPECT_EQ(ObjectFactory::getClassMasta("Room", 9), five);
    EXPECT_EQ(five->getCost().getData(), 500);
    EXPECT_EQ(five->getCost().getKey(), "cost");
    EXPECT_EQ(five->getCapacity().getData(), 50);
    EXPECT_EQ(five->getCapacity().getKey(), "Capacity");
    EXPECT_EQ(five->getStress().getData(), 10);
    EXPECT_EQ(five->getStress().getKey(), "Stress");
    EXPECT_EQ(five->getDetail(), "jailMasta5");
    EXPECT_EQ(five->getkaihouLv(), 15);
    // Rank 0 reads row 1.
    EXPECT_EQ(ObjectFactory::getClassMasta("Study", 0)->getDetail(), "studyMasta1");
    EXPECT_EQ(ObjectFactory::getClassMastaByNo(3, 2)->getDetail(), "studyMasta2");
    EXPECT_EQ(ObjectFactory::getClassMasta("Kansyu", 1)->getDetail(), "kanshuMasta1");
    // Blank counts as an existing class but has no ranks, so callers must expect null for it as
    // they do for unknown keys.
    EXPECT_EQ(ObjectFactory::getClassMasta("Blank", 1), nullptr);
    EXPECT_EQ(ObjectFactory::getClassMasta("Bath", 1), nullptr);
    EXPECT_EQ(ObjectFactory::getClassMastaByNo(8, 1), nullptr);
    // Rank 0 is accepted and read as the first row, but a negative rank is refused.
    EXPECT_THROW(ObjectFactory::getClassMasta("Room", -1), rt::GameError);
}

TEST_F(ObjectFactoryTest, MeritKeys) {
    for (const char* key : {"Toilet", "Study", "Menkai", "Sirabe", "Medical"}) {
        EXPECT_EQ(ObjectFactory::getClassMasta(key, 1)->getMeritKey(), "Boost") << key;
        EXPECT_EQ(ObjectFactory::getClassMasta(key, 1)->getMerit().getKey(), "Boost") << key;
    }
    // The rows of these classes hold a merit figure as well; its key is empty, both on the record
    // and on the value.
    for (const char* key : {"Room", "Goraku", "Kansyu"}) {
        EXPECT_EQ(ObjectFactory::getClassMasta(key, 1)->getMeritKey(), "") << key;
        EXPECT_EQ(ObjectFactory::getClassMasta(key, 1)->getMerit().getKey(), "") << key;
    }
}

TEST_F(ObjectFactoryTest, WorksAndAreas) {
    // Works are numbered 1 to 3, and both neighbours of that range give null.
    EXPECT_EQ(ObjectFactory::getWorkMasta(0, 1), nullptr);
    EXPECT_EQ(ObjectFactory::getWorkMasta(4, 1), nullptr);
    auto laundry = ObjectFactory::getLaundryMasta(0);
    ASSERT_NE(laundry, nullptr);
    // The record keeps the rank it was asked for, 0, although its data comes from the first row.
    EXPECT_EQ(laundry->getLv(), 0);
    EXPECT_EQ(laundry->getDetail(), "laundrySpecMasta1");
    EXPECT_EQ(laundry->getName(), "洗い場");
    EXPECT_EQ(laundry->getKey(), "Laundry");
    // Works clamp the rank; the row stays the last, the rank as asked for.
    auto factory = ObjectFactory::getWorkMasta(3, 7);
    EXPECT_EQ(factory->getKey(), "Factory");
    EXPECT_EQ(factory->getLv(), 7);
    EXPECT_EQ(factory->getCost(), 5000);
    EXPECT_DOUBLE_EQ(factory->getMag(), 1.5);
    EXPECT_DOUBLE_EQ(factory->getRiskMag(), 2);
    EXPECT_EQ(factory->getUnlockLv(), 15);
    EXPECT_EQ(ObjectFactory::getWorkMasta(2, 2)->getName(), "裁縫工場");
    // Areas answer nothing past their rows.
    EXPECT_EQ(ObjectFactory::getBathMasta(4), nullptr);
    EXPECT_EQ(ObjectFactory::getElectroMasta(0)->getDetail(), "electroMasta1");
    EXPECT_EQ(ObjectFactory::getLunchMasta(2)->getName(), "食堂");
    EXPECT_EQ(ObjectFactory::getGroundMasta(3)->getUnlockLv(), 15);
}

TEST_F(ObjectFactoryTest, FoodsAndTheirCache) {
    auto food0 = ObjectFactory::getFoodMasta(0);
    EXPECT_EQ(food0->getName(), "パン");
    auto curry = ObjectFactory::getFoodMasta(2);
    // The same pointer both times: the second call is answered from the cache.
    EXPECT_EQ(curry, ObjectFactory::getFoodMasta(2));
    EXPECT_EQ(curry->getUnlockLv(), 6);
    EXPECT_EQ(curry->getCost(), 25);
    EXPECT_DOUBLE_EQ(curry->getDecrease(), -3);
    EXPECT_DOUBLE_EQ(ObjectFactory::getFoodMasta(3)->getDecrease(), -6.5);
    EXPECT_EQ(ObjectFactory::getFoodMasta(4)->getCost(), 0);  // not a number
    // The table has four foods. A number past them throws here instead of giving null or the last
    // row, while 0 still reads the first.
    EXPECT_THROW(ObjectFactory::getFoodMasta(5), rt::GameError);
    EXPECT_THROW(ObjectFactory::getFoodMasta(-1), rt::GameError);
}

TEST_F(ObjectFactoryTest, Skills) {
    auto coin = ObjectFactory::getSkillMasta(5);
    EXPECT_EQ(coin->getName(), "節約術");
    EXPECT_EQ(coin->getMeritKey(), "Coin");
    EXPECT_EQ(coin->getMeritDetail(), "コインの値段");
    EXPECT_DOUBLE_EQ(coin->getCost(10), 10000);
    EXPECT_EQ(coin->getMerit(3).getData(), 503);
    EXPECT_EQ(coin->getMerit(3).getKey(), "Coin");
    // Skills have ten levels in the tables; the cost of an eleventh is NaN, so a comparison with
    // it is false.
    EXPECT_TRUE(std::isnan(coin->getCost(11)));
    const std::pair<int32_t, const char*> keys[] = {{1, "Capacity"}, {2, "Stress"}, {3, "Product"}, {4, "Capacity"}};
    for (auto [no, key] : keys) EXPECT_EQ(ObjectFactory::getSkillMasta(no)->getMeritKey(), key) << no;
    // Skills 1 and 4 share the key Capacity but differ here: 1 is no multiplier and 4 is. The key
    // alone does not tell how a merit is to be applied.
    EXPECT_FALSE(ObjectFactory::getSkillMasta(1)->isMultipler());
    EXPECT_FALSE(ObjectFactory::getSkillMasta(2)->isMultipler());
    for (int32_t no = 3; no <= 5; ++no) EXPECT_TRUE(ObjectFactory::getSkillMasta(no)->isMultipler()) << no;
    // A number outside 1..5 reads the clamped table and name but keeps its own number.
    auto nine = ObjectFactory::getSkillMasta(9);
    EXPECT_EQ(nine->getName(), "節約術");
    // The name was clamped to that of skill 5, but the merit key goes by the number 9, which has
    // none.
    EXPECT_EQ(nine->getMeritKey(), "");
    EXPECT_THROW(ObjectFactory::getSkillMasta(10), rt::GameError);
}

TEST_F(ObjectFactoryTest, ExperienceCurveAndPrisonerLevels) {
    auto exp = ObjectFactory::getExpMasta();
    EXPECT_EQ(exp->getMustExp(1), 30);
    EXPECT_EQ(exp->getMustExp(3), 120);
    // The curve has three rows, and -1 marks a level without one. Level 3 still has its 120 to
    // reach, so only level 4 counts as the maximum.
    EXPECT_EQ(exp->getMustExp(4), -1);
    EXPECT_FALSE(exp->isMaxLv(3));
    EXPECT_TRUE(exp->isMaxLv(4));
    auto lv = ObjectFactory::getPrisonerLvMasta();
    EXPECT_EQ(lv, ObjectFactory::getPrisonerLvMasta());
    // The level is that of the last threshold not above the number held. With thresholds 0, 10 and
    // 30, 29 is still level 2 and 30 is level 3; a negative number gives level 1.
    const std::pair<int32_t, int32_t> levels[] = {{-5, 1}, {0, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {999, 3}};
    for (auto [held, level] : levels) EXPECT_EQ(lv->getLv(held), level) << held;
    EXPECT_EQ(lv->getMustExp(0), 0);
    EXPECT_EQ(lv->getMustExp(2), 10);
    // Past its last row this table answers with the last threshold, unlike the experience curve
    // above, which answers -1.
    EXPECT_EQ(lv->getMustExp(9), 30);
}

TEST_F(ObjectFactoryTest, UnlockRowsRankingAndCapacityGoals) {
    auto placeholder = ObjectFactory::getUnlockData(0);
    ASSERT_NE(placeholder, nullptr);
    // Number 0 gives a placeholder record and not null, so a null check does not catch it.
    EXPECT_EQ(placeholder->getKey(), "1");
    auto two = ObjectFactory::getUnlockData(2);
    EXPECT_EQ(two, ObjectFactory::getUnlockData(2));
    EXPECT_EQ(two->getKey(), "Slot");
    EXPECT_EQ(two->getLv(), 0);
    EXPECT_DOUBLE_EQ(two->getBonus(), 500);
    EXPECT_EQ(two->getSlot(), 6);
    // Just past the three rows the answer is null, while a number as far out as 100 throws.
    EXPECT_EQ(ObjectFactory::getUnlockData(4), nullptr);
    EXPECT_THROW(ObjectFactory::getUnlockData(100), rt::GameError);

    // The position is clamped to 1..99, so 0 reads the first row and 150 the last.
    EXPECT_DOUBLE_EQ(ObjectFactory::getRanking(0), 99000);
    EXPECT_DOUBLE_EQ(ObjectFactory::getRanking(150), 1000);
    EXPECT_DOUBLE_EQ(ObjectFactory::getRanking(50), 50000);

    auto goals = ObjectFactory::getCapNormaMasta();
    EXPECT_EQ(goals->getMasta(0), nullptr);
    EXPECT_EQ(goals->getMasta(3), nullptr);
    EXPECT_EQ(goals->getMasta(2)->getBonus(), 5000);
    // The record keeps the position of the walk itself, so it has to be set back before a new one
    // begins. After two steps the index is 2 and nothing is left.
    goals->resetIndex();
    std::vector<int32_t> seen;
    while (goals->hasNext()) seen.push_back(goals->next()->getNorma());
    EXPECT_EQ(seen, (std::vector<int32_t>{100, 300}));
    EXPECT_EQ(goals->getIndex(), 2);
    EXPECT_FALSE(goals->hasNext());
}

TEST_F(ObjectFactoryTest, PrisonerAndGuardKinds) {
    auto kind = CharFactory::getCharMasta(0);  // reads kind 1
    EXPECT_EQ(kind->getMaxLv(), 3);
    // Outside levels 1 to 3, capacity and output are empty optionals, which have to be tested
    // before use; violence gives a plain 0.
    EXPECT_FALSE(kind->getCapacity(0).has_value());
    EXPECT_FALSE(kind->getSeisanryo(4).has_value());
    EXPECT_EQ(kind->getViolence(0), 0);
    EXPECT_EQ(kind->getCapacity(2)->getData(), 9);
    EXPECT_EQ(kind->getCapacity(2)->getKey(), "useCapacity");
    // The table says 170.9, and the fraction is cut off, not rounded.
    EXPECT_EQ(kind->getSeisanryo(3)->getData(), 170);
    EXPECT_EQ(kind->getSeisanryo(3)->getKey(), "Product");
    EXPECT_EQ(kind->getViolence(3), 5);
    EXPECT_EQ(kind->getRankupSuu(2), 10);

    auto rookie = CharFactory::getKanshuNouryokuMasta(0);
    EXPECT_EQ(rookie->getName(), "新人");
    EXPECT_EQ(CharFactory::getKanshuNouryokuMasta(2)->getCost(), 250);
    EXPECT_EQ(CharFactory::getKanshuNouryokuMasta(2)->getPerformance(), 60);
    EXPECT_EQ(CharFactory::getKanshuNouryokuMasta(2), CharFactory::getKanshuNouryokuMasta(2));
    // Only two guards are in the table: 3 gives null, and 10 throws.
    EXPECT_EQ(CharFactory::getKanshuNouryokuMasta(3), nullptr);
    EXPECT_THROW(CharFactory::getKanshuNouryokuMasta(10), rt::GameError);
}

TEST_F(ObjectFactoryTest, TutorialLines) {
    auto tutorial = ObjectFactory::getTutorialMasta();
    EXPECT_EQ(tutorial->getNum(), 2);
    EXPECT_EQ(tutorial->getText(1), "<b>ようこそ</b>");
    EXPECT_EQ(tutorial->getScenario(2), "BUILD");
    // A line past the end is empty text, so getNum() is what tells where the tutorial stops.
    EXPECT_EQ(tutorial->getText(3), "");
}

TEST_F(ObjectFactoryTest, FaceClipsByLinkageIgnoreTouches) {
    std::vector<std::string> asked;
    // Records the linkage names in place of loading art. It refers to the local list, so it must
    // not outlive this test; TearDown removes it.
    ObjectFactory::setClipMaker([&](std::string_view linkage) {
        asked.emplace_back(linkage);
        return std::make_shared<rt::Clip>();
    });
    for (auto clip : {ObjectFactory::getPrisonerFaceMC(0), ObjectFactory::getPrisonerFaceMC(20),
                      ObjectFactory::getPrisonerFaceMC(5), ObjectFactory::getKanshuFaceMC(9),
                      ObjectFactory::getKanshuFaceMC(-3), ObjectFactory::getNaviFace()}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->mouseEnabled);
        EXPECT_FALSE(clip->mouseChildren);
    }
    // A braced list is evaluated from left to right, so the order of the names is certain.
    // Prisoner numbers are clamped to 1..12 and guard numbers to 1..6.
    EXPECT_EQ(asked, (std::vector<std::string>{"S_Char_1", "S_Char_12", "S_Char_5", "K_Char_6", "K_Char_1", "Navi"}));
}

TEST_F(ObjectFactoryTest, FieldObjectsComeFromTheInstalledMaker) {
    // Without a maker even a valid key throws, so one has to be installed before the first
    // request.
    EXPECT_THROW(ObjectFactory::getObject("Room"), rt::GameError);
    ObjectFactory::setFieldObjectMaker([](std::string_view key) { return std::make_shared<FieldObject>(std::string(key)); });
    EXPECT_EQ(ObjectFactory::getObject("Medical")->key, "Medical");
    EXPECT_EQ(ObjectFactory::getObject("Blank")->key, "Blank");
    // The maker would build an object for any key, so the null shows that the key was turned down
    // before reaching it.
    EXPECT_EQ(ObjectFactory::getObject("Bath"), nullptr);
    EXPECT_EQ(ObjectFactory::getObject("undefined"), nullptr);
}

}  // namespace
}  // namespace zelko
