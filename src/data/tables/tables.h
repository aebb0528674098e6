#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/tables/table_row.h"
#include "data/tables/table_text_source.h"

namespace zelko {

// The master tables: each named block is parsed on the first call of one of its getters and
// kept for the life of the app. Rows count from 1; row 0 is the placeholder. A getter that
// answers "nothing" returns nullptr. Each getter has its own policy for an index outside
// 1..N (see the groups below).
class Tables {
    class Token {
        friend class Tables;
        Token() = default;
    };

public:
    Tables(Token, TableTextSource source);

    static Tables& getInstance();
    // Replaces the one instance with a fresh one reading from `source` (the asset library when
    // empty). Tests feed fixture tables this way; the factories keep their own caches, which
    // must be cleared alongside.
    static void resetInstance(TableTextSource source = {});

    // Rooms, guard kinds and the four areas: below 1 row 1, above N nothing.
    const TableRow* getJailMasta(int32_t rank);
    const TableRow* getToiletMasta(int32_t rank);
    const TableRow* getStudyMasta(int32_t rank);
    const TableRow* getSirabeMasta(int32_t rank);
    const TableRow* getGorakuMasta(int32_t rank);
    const TableRow* getMenkaiMasta(int32_t rank);
    const TableRow* getKanshuMasta(int32_t rank);
    const TableRow* getMedicalMasta(int32_t rank);
    const TableRow* getEmployeeMasta(int32_t kind);
    const TableRow* getGroundMasta(int32_t rank);
    const TableRow* getBathMasta(int32_t rank);
    const TableRow* getElectroMasta(int32_t rank);
    const TableRow* getLunchMasta(int32_t rank);

    // Foods and the three works: clamped to 1..N.
    const TableRow* getFoodMasta(int32_t no);
    const TableRow* getLaundryMasta(int32_t rank);
    const TableRow* getSewingMasta(int32_t rank);
    const TableRow* getFactoryMasta(int32_t rank);

    // Unlock rows: below 0 row 1, 0 the placeholder, above N nothing.
    const TableRow* getKaihouMasta(int32_t lv);

    // Mission and request rows: below 0 row 1, 0 the placeholder, above N row N.
    const TableRow* getSimpleMissionDB(int32_t idx);
    const TableRow* getBuildMissionDB(int32_t idx);
    const TableRow* getMoneyMissionDB(int32_t idx);
    const TableRow* getRewardMissionDB(int32_t idx);
    const TableRow* getContainMissionDB(int32_t idx);
    const TableRow* getDayMissionDB(int32_t idx);

    // Row counts N of the mission and request tables.
    int32_t getSimpleMissionNum();
    int32_t getBuildMissionNum();
    int32_t getMoneyMissionPattern();
    int32_t getRewardMissionPattern();
    int32_t getContainMissionPattern();
    int32_t getDayMissionPattern();

    // Whole tables (rows 0..N). The kind is clamped to 1..12, the skill to 1..5.
    const Table& getShujinStatus(int32_t kind);
    const Table& getSkillMasta(int32_t no);
    const Table& getExpMasta();
    const Table& getPrisonerExpMasta();
    const Table& getCapNormaMasta();
    const Table& getRanking();
    const Table& getTutorialMasta();

    // Names as one text; the kind is clamped to 1..12, the skill to 1..5.
    std::string getShujinName(int32_t kind);
    std::string getSkillName(int32_t no);

    // The day's riot chance in percent, at least 1.
    static int32_t getBoudouPercent(int32_t foodDecrease, double workRisk, int32_t baseStress,
                                    int32_t skillDecrease, bool overFlow);
    // 24-bit RGB colours of the HUD.
    static uint32_t getWarnningColor(int32_t warnLv);
    static uint32_t getColorValue(double value);
    static uint32_t getRankColor(std::string_view rankStr);

    // Any table by its block name (parsed on first use); for tools and checks.
    const Table& table(std::string_view name);

private:
    const TableRow* fromOne(std::string_view name, int32_t i);
    const TableRow* clamped(std::string_view name, int32_t i);
    const TableRow* mission(std::string_view name, int32_t i);
    int32_t count(std::string_view name);

    TableTextSource source_;
    std::map<std::string, Table, std::less<>> parsed_;
    static std::unique_ptr<Tables> instance_;
};

}  // namespace zelko
