#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zelko {

// What the prison level unlocks: the highest rank of each room, work and area, the highest
// prisoner and guard kinds, the food limit, the capacity steps and the usable build slots.
// It folds the unlock rows of levels 1 up to the current level into one limit per key.
class UnlockStatusManager {
    class Token {
        friend class UnlockStatusManager;
        Token() = default;
    };

public:
    static constexpr std::string_view KEY_SLOT = "Slot";
    static constexpr std::string_view KEY_CAPACITY = "Capacity";
    static constexpr std::string_view KEY_FOOD = "Food";
    static constexpr std::string_view KEY_PRISON = "Prison";
    static constexpr std::string_view KEY_Jailer = "Jailer";
    static constexpr int32_t ADD_CAPACITY_PER_LEVEL = 100;
    static constexpr int32_t MAX_LV = 99;

    // Computes the maxima over the unlock rows of levels 1..99.
    explicit UnlockStatusManager(Token);

    static UnlockStatusManager& getInstance();
    // Drops the one manager; the next getInstance makes a fresh one from the current tables.
    static void resetInstance();

    // Clamps to 1..99, stores the level and folds the rows up to it.
    void setMyJailLv(int32_t val);
    int32_t getMyJailLv() const { return myJailLv; }

    // The current limit, resp. the maximum over all levels, of a room, work or area key or of
    // "Prison" or "Jailer"; 0 for any other text.
    int32_t getLimitLv(std::string_view targetClass) const;
    int32_t getMaxLv(std::string_view targetClass) const;

    int32_t roomLimitLv() const;
    int32_t toiletLimitLv() const;
    int32_t studyLimitLv() const;
    int32_t menkaiLimitLv() const;
    int32_t sirabeLimitLv() const;
    int32_t gorakuLimitLv() const;
    int32_t medicalLimitLv() const;
    int32_t groundLimitLv() const;
    int32_t bathLimitLv() const;
    int32_t lunchLimitLv() const;
    int32_t electroLimitLv() const;
    int32_t factoryLimitLv() const;
    int32_t laundryLimitLv() const;
    int32_t sewingLimitLv() const;
    int32_t prisonerLimitLv() const;
    int32_t jailerLimitLv() const;
    int32_t capacityLimitLv() const;
    int32_t foodLimitLv() const;

    // The usable build slots at the current level; fails before any level is set.
    int32_t getSlotNum() const;
    // The places that the capacity steps add to the prison's maximum capacity.
    int32_t addCapacityBonus() const { return capacityLimitLv() * ADD_CAPACITY_PER_LEVEL; }

    static bool isOthersKey(std::string_view key);
    static std::string getTargetNameFromKey(std::string_view key);
    static bool isFactories(std::string_view key);
    static bool isAreas(std::string_view key);
    static bool isRooms(std::string_view key);

    // The 18 keys that carry a limit, in a fixed order.
    static constexpr size_t kKeys = 18;

private:
    int32_t limitOf(std::string_view key) const;

    int32_t myJailLv = 0;
    int32_t slotNum = 0;
    std::array<int32_t, kKeys> limits;
    std::array<int32_t, kKeys> maxima{};
    static std::unique_ptr<UnlockStatusManager> instance_;
};

}  // namespace zelko
