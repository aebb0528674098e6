#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/records/cap_norma_masta.h"
#include "data/records/exp_masta_type.h"
#include "data/records/food_masta_type.h"
#include "data/records/lvup_unlock_masta_type.h"
#include "data/records/object_masta_type.h"
#include "data/records/prisoner_lv_masta.h"
#include "data/records/skill_masta_type.h"
#include "data/records/tutorial_masta.h"
#include "data/records/work_masta_type.h"

namespace rt {
class Clip;
}

namespace zelko {

class FieldObject;  // a build slot's object on the field

// Typed access to the master rows, the class keys of every room and facility, and the
// speakers' face clips. Cached records are shared and never change; a record whose row the
// tables do not hold is nothing (nullptr). An index outside a cache raises rt::GameError.
class ObjectFactory {
public:
    static constexpr std::string_view class_Blank = "Blank";
    static constexpr std::string_view class_Room = "Room";
    static constexpr std::string_view class_Toilet = "Toilet";
    static constexpr std::string_view class_Study = "Study";
    static constexpr std::string_view class_Menkai = "Menkai";
    static constexpr std::string_view class_Sirabe = "Sirabe";
    static constexpr std::string_view class_Goraku = "Goraku";
    static constexpr std::string_view class_Medical = "Medical";
    static constexpr std::string_view class_Kansyu = "Kansyu";
    static constexpr std::string_view class_Laundry = "Laundry";
    static constexpr std::string_view class_Sewing = "Sewing";
    static constexpr std::string_view class_Factory = "Factory";
    static constexpr std::string_view class_Ground = "Ground";
    static constexpr std::string_view class_Bath = "Bath";
    static constexpr std::string_view class_Electro = "Electro";
    static constexpr std::string_view class_Lunch = "Lunch";

    // Builds the field object of a slot kind; installed by the field.
    using FieldObjectMaker = std::function<std::shared_ptr<FieldObject>(std::string_view classKey)>;
    // Makes an art clip by linkage name; the asset library unless replaced (an empty maker puts
    // the library back).
    using ClipMaker = std::function<std::shared_ptr<rt::Clip>(std::string_view linkage)>;

    static void setFieldObjectMaker(FieldObjectMaker maker);
    static void setClipMaker(ClipMaker maker);
    // Empties every cache (after the tables were replaced).
    static void clearCaches();

    // Class keys.
    static bool checkExistClass(std::string_view myClass);
    static bool isRoomKey(std::string_view key) { return checkExistClass(key); }
    static bool isFactories(std::string_view classKey);
    // 0 "Blank", 1 "Room" ... 7 "Medical"; "undefined" for any other number.
    static std::string getClassNameByNo(int32_t no);
    // The name every screen shows; "" for a key that names no room or facility.
    static std::string getRoomNameFromClass(std::string_view className);
    static std::string getRoomNameFromNo(int32_t no);

    // A new field object of a slot kind; nothing for any other key.
    static std::shared_ptr<FieldObject> getObject(std::string_view myClass);

    // A slot room at a rank (above 5 reads 5); nothing for "Blank" and keys that are no room.
    static std::shared_ptr<const ObjectMastaType> getClassMasta(std::string_view myClass, int32_t level);
    static std::shared_ptr<const ObjectMastaType> getClassMastaByNo(int32_t no, int32_t level);
    static std::shared_ptr<const FoodMastaType> getFoodMasta(int32_t foodNo);

    // Works 1 laundry, 2 sewing shop, 3 machine factory; nothing for other numbers.
    static std::shared_ptr<const WorkMastaType> getWorkMasta(int32_t workNo, int32_t level);
    static std::shared_ptr<const WorkMastaType> getLaundryMasta(int32_t level);
    static std::shared_ptr<const WorkMastaType> getSewingMasta(int32_t level);
    static std::shared_ptr<const WorkMastaType> getFactoryMasta(int32_t level);
    static std::shared_ptr<const WorkMastaType> getGroundMasta(int32_t level);
    static std::shared_ptr<const WorkMastaType> getBathMasta(int32_t level);
    static std::shared_ptr<const WorkMastaType> getElectroMasta(int32_t level);
    static std::shared_ptr<const WorkMastaType> getLunchMasta(int32_t level);

    static std::shared_ptr<const SkillMastaType> getSkillMasta(int32_t skillNo);
    static std::shared_ptr<const ExpMastaType> getExpMasta();
    static std::shared_ptr<const LvupUnlockMastaType> getUnlockData(int32_t lv);
    // Shared with its cursor.
    static std::shared_ptr<CapNormaMasta> getCapNormaMasta();
    // The world-ranking place of a prison level (clamped to 1..99).
    static double getRanking(int32_t lv);
    static std::shared_ptr<const PrisonerLvMasta> getPrisonerLvMasta();
    static std::shared_ptr<const TutorialMasta> getTutorialMasta();

    // Face clips that ignore touches: "S_Char_1".."S_Char_12", "K_Char_1".."K_Char_6", "Navi".
    static std::shared_ptr<rt::Clip> getPrisonerFaceMC(int32_t no);
    static std::shared_ptr<rt::Clip> getKanshuFaceMC(int32_t no);
    static std::shared_ptr<rt::Clip> getNaviFace();
};

}  // namespace zelko
