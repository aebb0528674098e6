/*
 * Folds the unlock rows into two arrays, limits for the current prison level and maxima for all
 * levels, both indexed by a key's position in kKeyTable. The constructor fills the defaults and
 * the maxima, so those can be read before a level is set; setMyJailLv then replays the rows up to
 * the level and also takes the slot count. Rows come from ObjectFactory, so the tables must be in
 * place before the first getInstance, and a swap of tables needs resetInstance. The static helpers
 * at the end sort keys into groups and name them.
 */
#include "data/unlocks/unlock_status_manager.h"

#include <algorithm>

#include "data/records/object_factory.h"
#include "platform/base/game_error.h"

namespace zelko {
namespace {

struct KeyInfo {
    std::string_view key;
    int32_t defaultLimit;
    bool inLimitLookup;  // answered by getLimitLv and getMaxLv
};

// The position of an entry is its index in limits and maxima, and the number of entries must match
// kKeys. The default is the limit that holds until a row for the key is folded in, so "Ground"
// starts at rank 1 and "Room" at 0.
constexpr std::array<KeyInfo, UnlockStatusManager::kKeys> kKeyTable = {{
    {"Room", 0, true},    {"Toilet", 0, true},  {"Study", 0, true},   {"Menkai", 0, true},
    {"Sirabe", 0, true},  {"Goraku", 0, true},  {"Medical", 0, true}, {"Ground", 1, true},
    {"Bath", 1, true},    {"Lunch", 1, true},   {"Electro", 0, true}, {"Factory", 0, true},
    {"Laundry", 0, true}, {"Sewing", 0, true},  {"Prison", 1, true},  {"Jailer", 1, true},
    {"Capacity", 0, false}, {"Food", 1, false},
}};

// Returns -1 for a key that carries no limit, such as "Slot"; callers that take keys from rows or
// from outside must check for it.
int indexOf(std::string_view key) {
    for (size_t i = 0; i < kKeyTable.size(); ++i)
        if (kKeyTable[i].key == key) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::unique_ptr<UnlockStatusManager> UnlockStatusManager::instance_;

UnlockStatusManager::UnlockStatusManager(Token) {
    for (size_t i = 0; i < kKeys; ++i) limits[i] = kKeyTable[i].defaultLimit;
    for (int32_t lv = 1; lv <= MAX_LV; ++lv) {
        auto row = ObjectFactory::getUnlockData(lv);
        if (!row) continue;
        int k = indexOf(row->getKey());
        // A later row replaces an earlier one without comparing, so this is the highest level only
        // as long as a key's levels rise with the prison level.
        if (k >= 0) maxima[static_cast<size_t>(k)] = row->getLv();
    }
}

UnlockStatusManager& UnlockStatusManager::getInstance() {
    if (!instance_) instance_ = std::make_unique<UnlockStatusManager>(Token{});
    return *instance_;
}

void UnlockStatusManager::resetInstance() { instance_.reset(); }

// Replays the rows from level 1, the last row of a key deciding its limit. If level 1 holds Room 1
// and level 3 holds Room 2, a prison level of 2 gives a Room limit of 1 and a level of 3 gives 2.
void UnlockStatusManager::setMyJailLv(int32_t val) {
    myJailLv = std::clamp(val, 1, MAX_LV);
    for (int32_t lv = 1; lv <= myJailLv; ++lv) {
        auto row = ObjectFactory::getUnlockData(lv);
        if (!row) continue;
        int k = indexOf(row->getKey());
        if (k >= 0) limits[static_cast<size_t>(k)] = row->getLv();
        // A table that ends early keeps the slot count of its last row.
        slotNum = row->getSlot();
    }
}

// The key must be in kKeyTable, because the index is used unchecked. The callers below pass
// literals from that table.
int32_t UnlockStatusManager::limitOf(std::string_view key) const {
    return limits[static_cast<size_t>(indexOf(key))];
}

int32_t UnlockStatusManager::getLimitLv(std::string_view targetClass) const {
    int k = indexOf(targetClass);
    // "Capacity" and "Food" have limits but are kept out of this lookup and give 0 here;
    // capacityLimitLv and foodLimitLv read them.
    return k >= 0 && kKeyTable[static_cast<size_t>(k)].inLimitLookup ? limits[static_cast<size_t>(k)] : 0;
}

int32_t UnlockStatusManager::getMaxLv(std::string_view targetClass) const {
    int k = indexOf(targetClass);
    return k >= 0 && kKeyTable[static_cast<size_t>(k)].inLimitLookup ? maxima[static_cast<size_t>(k)] : 0;
}

int32_t UnlockStatusManager::roomLimitLv() const { return limitOf("Room"); }
int32_t UnlockStatusManager::toiletLimitLv() const { return limitOf("Toilet"); }
int32_t UnlockStatusManager::studyLimitLv() const { return limitOf("Study"); }
int32_t UnlockStatusManager::menkaiLimitLv() const { return limitOf("Menkai"); }
int32_t UnlockStatusManager::sirabeLimitLv() const { return limitOf("Sirabe"); }
int32_t UnlockStatusManager::gorakuLimitLv() const { return limitOf("Goraku"); }
int32_t UnlockStatusManager::medicalLimitLv() const { return limitOf("Medical"); }
int32_t UnlockStatusManager::groundLimitLv() const { return limitOf("Ground"); }
int32_t UnlockStatusManager::bathLimitLv() const { return limitOf("Bath"); }
int32_t UnlockStatusManager::lunchLimitLv() const { return limitOf("Lunch"); }
int32_t UnlockStatusManager::electroLimitLv() const { return limitOf("Electro"); }
int32_t UnlockStatusManager::factoryLimitLv() const { return limitOf("Factory"); }
int32_t UnlockStatusManager::laundryLimitLv() const { return limitOf("Laundry"); }
int32_t UnlockStatusManager::sewingLimitLv() const { return limitOf("Sewing"); }
int32_t UnlockStatusManager::prisonerLimitLv() const { return limitOf("Prison"); }
int32_t UnlockStatusManager::jailerLimitLv() const { return limitOf("Jailer"); }
int32_t UnlockStatusManager::capacityLimitLv() const { return limitOf("Capacity"); }
int32_t UnlockStatusManager::foodLimitLv() const { return limitOf("Food"); }

int32_t UnlockStatusManager::getSlotNum() const {
    // Level 0 can only mean that none was set, since setMyJailLv clamps to at least 1.
    if (myJailLv == 0) throw rt::GameError("UnlockStatusManagerのLvが設定されていません！！");
    return slotNum;
}

bool UnlockStatusManager::isOthersKey(std::string_view key) {
    return key == KEY_SLOT || key == KEY_CAPACITY || key == KEY_FOOD || key == KEY_PRISON || key == KEY_Jailer;
}

// Slots and capacity have fixed labels here; every other key is passed to ObjectFactory for its
// name.
std::string UnlockStatusManager::getTargetNameFromKey(std::string_view key) {
    if (key == KEY_SLOT) return "設置場所";
    if (key == KEY_CAPACITY) return "収容キャパシティ";
    return ObjectFactory::getRoomNameFromClass(key);
}

bool UnlockStatusManager::isFactories(std::string_view key) { return ObjectFactory::isFactories(key); }

bool UnlockStatusManager::isAreas(std::string_view key) {
    return key == "Ground" || key == "Bath" || key == "Electro" || key == "Lunch";
}

bool UnlockStatusManager::isRooms(std::string_view key) {
    return key == "Room" || key == "Menkai" || key == "Goraku" || key == "Sirabe" || key == "Toilet" ||
           key == "Study" || key == "Medical";
}

}  // namespace zelko
