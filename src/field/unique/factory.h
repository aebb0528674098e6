#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "field/objects/field_object.h"
#include "field/unique/containts.h"
#include "platform/events/event_dispatcher.h"

namespace zelko {

// The machine factory: 16 work spots and a conveyor. Its five products start along the belt
// one every 22 frames after it is made and then run for as long as it stands.
class Factory : public FieldObject {
public:
    static constexpr int32_t span = 22;
    static constexpr size_t kItems = 5;

    Factory();

    void _init() override;
    CellRows createDefaultElement() const override;
    // On every call: stores the level, puts a new floor and a new, playing belt of the level in
    // place and gives every product the level.
    void setMyLevel(int32_t level) override;

    const Containts& item(size_t i) const { return *movingObject[i]; }
    rt::Clip* floorSkin() const { return floorSkinMC.get(); }
    rt::Clip* belt() const { return beltMC.get(); }
    // Still counting frames to start the products.
    bool starting() const { return frames_.active(); }

private:
    void onFrame();

    std::array<std::unique_ptr<Containts>, kItems> movingObject;
    int32_t cnt = 0;
    int32_t itr = 0;
    rt::Container* container_;
    rt::Container* beltContainer_;
    std::shared_ptr<rt::Clip> floorSkinMC;
    std::shared_ptr<rt::Clip> beltMC;
    rt::Subscription frames_;
};

}  // namespace zelko
