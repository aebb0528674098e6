#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "field/sections/unique_field.h"

namespace rt {
class Bitmap;
}  // namespace rt

namespace zelko {

// Section 9 of the field, bottom right: the power plant, the whole section, with its 21 bike
// seats in the base grid. The field knows it as `electroMC`. The bikes stand in four groups,
// each with a light that is on while any bike of the group runs.
class NineField : public UniqueField {
public:
    static constexpr int32_t kGroups = 4;
    static constexpr int32_t kBikesPerGroup = 6;

    // Stops and hides the lights `elect1` to `elect4`, stops the bikes `bike<g>_<k>` the art
    // has and gives each an empty picture and the seat key of its place.
    explicit NineField(SlotHolderMaker makeHolder = {});

    // The plant's level from `electroLv`.
    void onPreset(SAVEDATA& save) override;

    // The bike on that seat runs and its group's light comes on.
    void toAction(int32_t global_x, int32_t global_y) override;
    // The bike on that seat stops; its group's light goes out when no start is left counted.
    void toActionStop(int32_t global_x, int32_t global_y) override;
    // Every bike stops where it stands, the lights go out and the counts are cleared.
    void effectStop() override;

    // Group 1 to 4, number from 1; null when the art has no such bike.
    rt::Clip* bike(int32_t group, int32_t number) const;
    rt::Clip& light(int32_t group) const { return *lights_[static_cast<size_t>(group - 1)]; }
    // The started bikes of a group, less the stops.
    int32_t movingBikes(int32_t group) const { return movingBikeGroup[static_cast<size_t>(group)]; }

protected:
    // Every bike takes the bike picture of the level.
    void onSkin(int32_t level) override;

private:
    struct Bike {
        rt::Clip* clip;
        std::shared_ptr<rt::Bitmap> picture;
        CellPoint seatKey;
    };

    // The first bike, by group and number, whose seat key is the seat's cell plus one; none
    // when no bike has it.
    Bike* bikeOnSeat(int32_t global_x, int32_t global_y, int32_t& group);

    std::array<std::vector<Bike>, kGroups> bikeArray;
    std::array<rt::Clip*, kGroups> lights_{};
    std::array<int32_t, kGroups + 1> movingBikeGroup{};
};

}  // namespace zelko
