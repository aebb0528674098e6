/*
 * Serves rows of the master tables by name and index. Every getter goes through table(), which
 * parses a block on first use and keeps it in parsed_, and then through one of a few index
 * policies: fromOne, clamped, mission or a clamp of its own. The parser puts a placeholder at row
 * 0, so N is the table size less one and even an empty block has a row. The riot chance and the
 * colours at the end are plain functions that read no table.
 */
#include "data/tables/tables.h"

#include <algorithm>
#include <cmath>

#include "data/tables/table_parser.h"
#include "platform/base/int32.h"

namespace zelko {

std::unique_ptr<Tables> Tables::instance_;

Tables::Tables(Token, TableTextSource source) : source_(std::move(source)) {}

Tables& Tables::getInstance() {
    if (!instance_) instance_ = std::make_unique<Tables>(Token{}, assetTableSource());
    return *instance_;
}

void Tables::resetInstance(TableTextSource source) {
    // This destroys the previous instance with its parsed tables, so row pointers and table
    // references taken from it must not be used afterwards.
    instance_ = std::make_unique<Tables>(Token{}, source ? std::move(source) : assetTableSource());
}

// The returned reference stays valid while other blocks are parsed, because a map does not move
// its entries on insertion. The text source is called once per name, so later changes in the
// source are not seen by this instance.
const Table& Tables::table(std::string_view name) {
    auto it = parsed_.find(name);
    if (it == parsed_.end()) it = parsed_.emplace(std::string(name), parseTable(source_(name))).first;
    return it->second;
}

int32_t Tables::count(std::string_view name) { return static_cast<int32_t>(table(name).size()) - 1; }

// With N = 10, an index of -3 or 0 gives row 1, 10 gives row 10 and 11 gives nullptr. An empty
// table gives nullptr for every index, so callers have to check.
const TableRow* Tables::fromOne(std::string_view name, int32_t i) {
    const Table& t = table(name);
    int32_t n = static_cast<int32_t>(t.size()) - 1;
    if (i < 1) i = 1;
    return i <= n ? &t[static_cast<size_t>(i)] : nullptr;
}

const TableRow* Tables::clamped(std::string_view name, int32_t i) {
    const Table& t = table(name);
    int32_t n = static_cast<int32_t>(t.size()) - 1;
    // An empty table has to leave here, since std::clamp needs its lower bound not to exceed its
    // upper one.
    if (n < 1) return nullptr;
    return &t[static_cast<size_t>(std::clamp(i, 1, n))];
}

// Unlike the other two policies this never returns nullptr. With N = 10, -1 gives row 1, 0 the
// placeholder and 25 row 10; with an empty table every index ends at the placeholder.
const TableRow* Tables::mission(std::string_view name, int32_t i) {
    const Table& t = table(name);
    int32_t n = static_cast<int32_t>(t.size()) - 1;
    if (i < 0) i = 1;
    return &t[static_cast<size_t>(std::min(i, n))];
}

const TableRow* Tables::getJailMasta(int32_t rank) { return fromOne("jailMasta", rank); }
const TableRow* Tables::getToiletMasta(int32_t rank) { return fromOne("toiletMasta", rank); }
const TableRow* Tables::getStudyMasta(int32_t rank) { return fromOne("studyMasta", rank); }
const TableRow* Tables::getSirabeMasta(int32_t rank) { return fromOne("sirabeMasta", rank); }
const TableRow* Tables::getGorakuMasta(int32_t rank) { return fromOne("gorakuMasta", rank); }
const TableRow* Tables::getMenkaiMasta(int32_t rank) { return fromOne("menkaiMasta", rank); }
const TableRow* Tables::getKanshuMasta(int32_t rank) { return fromOne("kanshuMasta", rank); }
const TableRow* Tables::getMedicalMasta(int32_t rank) { return fromOne("medicalMasta", rank); }
const TableRow* Tables::getEmployeeMasta(int32_t kind) { return fromOne("employeeMasta", kind); }
const TableRow* Tables::getGroundMasta(int32_t rank) { return fromOne("groundMasta", rank); }
const TableRow* Tables::getBathMasta(int32_t rank) { return fromOne("bathMasta", rank); }
const TableRow* Tables::getElectroMasta(int32_t rank) { return fromOne("electroMasta", rank); }
const TableRow* Tables::getLunchMasta(int32_t rank) { return fromOne("lunchMasta", rank); }

const TableRow* Tables::getFoodMasta(int32_t no) { return clamped("foodMasta", no); }
const TableRow* Tables::getLaundryMasta(int32_t rank) { return clamped("laundrySpecMasta", rank); }
const TableRow* Tables::getSewingMasta(int32_t rank) { return clamped("sewingSpecMasta", rank); }
const TableRow* Tables::getFactoryMasta(int32_t rank) { return clamped("factorySpecMasta", rank); }

const TableRow* Tables::getKaihouMasta(int32_t lv) {
    const Table& t = table("kaihouMasta");
    // Level 0 is answered before fromOne, which would turn it into row 1.
    if (lv == 0) return &t[0];
    return fromOne("kaihouMasta", lv);
}

const TableRow* Tables::getSimpleMissionDB(int32_t idx) { return mission("simpleMissionDB", idx); }
const TableRow* Tables::getBuildMissionDB(int32_t idx) { return mission("buildMissionDB", idx); }
const TableRow* Tables::getMoneyMissionDB(int32_t idx) { return mission("moneyMissionDB", idx); }
const TableRow* Tables::getRewardMissionDB(int32_t idx) { return mission("rewardMissionDB", idx); }
const TableRow* Tables::getContainMissionDB(int32_t idx) { return mission("containMissionDB", idx); }
const TableRow* Tables::getDayMissionDB(int32_t idx) { return mission("dayMissionDB", idx); }

int32_t Tables::getSimpleMissionNum() { return count("simpleMissionDB"); }
int32_t Tables::getBuildMissionNum() { return count("buildMissionDB"); }
int32_t Tables::getMoneyMissionPattern() { return count("moneyMissionDB"); }
int32_t Tables::getRewardMissionPattern() { return count("rewardMissionDB"); }
int32_t Tables::getContainMissionPattern() { return count("containMissionDB"); }
int32_t Tables::getDayMissionPattern() { return count("dayMissionDB"); }

// The clamped kind becomes part of the block name, so 0 reads "shujinMasta1" and 20 reads
// "shujinMasta12".
const Table& Tables::getShujinStatus(int32_t kind) {
    return table("shujinMasta" + std::to_string(std::clamp(kind, 1, 12)));
}

const Table& Tables::getSkillMasta(int32_t no) {
    return table("skillMasta" + std::to_string(std::clamp(no, 1, 5)));
}

const Table& Tables::getExpMasta() { return table("ExpMasta"); }
const Table& Tables::getPrisonerExpMasta() { return table("shujinLvNumMasta"); }
const Table& Tables::getCapNormaMasta() { return table("capNormaMasta"); }
const Table& Tables::getRanking() { return table("rankingMasta"); }
const Table& Tables::getTutorialMasta() { return table("tutorialMasta"); }

std::string Tables::getShujinName(int32_t kind) {
    const Table& t = table("shujinNameMasta");
    size_t i = static_cast<size_t>(std::clamp(kind, 1, 12));
    // The clamp limits the kind but not the table's length, so a shorter table gives an empty
    // name. Joining restores the commas of a name that the parser split into cells.
    return i < t.size() ? t[i].joined() : std::string();
}

std::string Tables::getSkillName(int32_t no) {
    const Table& t = table("skillNameMasta");
    size_t i = static_cast<size_t>(std::clamp(no, 1, 5));
    return i < t.size() ? t[i].joined() : std::string();
}

// Adds a fifth of the stress, the skill and work terms and an overcrowding surcharge, limits that
// to 1..90 and applies the food term last. For example, stress 52 gives 11, skill -3 and risk 4
// make it 12, overFlow makes it 42, and food -5 leaves 37.
int32_t Tables::getBoudouPercent(int32_t foodDecrease, double workRisk, int32_t baseStress,
                                 int32_t skillDecrease, bool overFlow) {
    // Negative stress counts as 0. The 64-bit type keeps the +4 below from overflowing near the
    // 32-bit maximum; that +4 rounds the fifth up, so 1 gives 1 and 5 also gives 1.
    int64_t stress = std::max(baseStress, 0);
    int32_t r = static_cast<int32_t>((stress + 4) / 5);
    r = rt::toInt32(r + (skillDecrease + workRisk));
    // r is a stored 32-bit integer: its sums wrap instead of overflowing.
    if (overFlow) r = rt::toInt32(static_cast<double>(r) + 30);
    r = std::clamp(r, 1, 90);
    // Food comes after the cap, so a positive value can lift the result past 90, while a negative
    // one is stopped at 1 by the last line.
    r = rt::toInt32(static_cast<double>(r) + foodDecrease);
    return std::max(r, 1);
}

uint32_t Tables::getWarnningColor(int32_t warnLv) {
    switch (warnLv) {
        case 1: return 0x33FFCC;
        case 2: return 0x33FF33;
        case 3: return 0xFFFF00;
        case 4: return 0xFF9900;
        case 5: return 0xFF0000;
        default: return 0xFFFFFF;
    }
}

// Zero counts as not negative and gets the second colour.
uint32_t Tables::getColorValue(double value) { return value < 0 ? 0xFF0000 : 0x33FFCC; }

uint32_t Tables::getRankColor(std::string_view rankStr) {
    static const std::map<std::string_view, uint32_t> colours = {
        {"F", 0xFFFFFF}, {"E", 0x9933FF}, {"D", 0x3300FF}, {"C", 0x00CC33},
        {"B", 0x00CCFF}, {"A", 0xFF0000}, {"S", 0xFF9900}, {"SS", 0xFFFF00},
    };
    // An unknown rank gets the same white as "F"; the match is exact, so "a" is unknown.
    auto it = colours.find(rankStr);
    return it == colours.end() ? 0xFFFFFF : it->second;
}

}  // namespace zelko
