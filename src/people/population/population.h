#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "people/services/cell_point.h"
#include "people/services/human_container.h"
#include "platform/events/event_dispatcher.h"

namespace rt {
class Clip;
}

namespace zelko {

class Cock;
class CockHost;
class FieldSheet;
class TimeKeeper;

// The people layer of the field: makes, places, lists and removes the day's prisoners and
// guards (guards newest first at the front of the list, prisoners after them in order of
// making) and the chicken, and during a riot draws blood on hit prisoners and sets fires, once
// a game minute.
class Population final : public HumanContainer {
public:
    // Blood pool size; fires beyond this count are not made.
    static constexpr size_t BLOOD_POOL = 4;
    static constexpr size_t FIRE_LIMIT = 20;
    // How many prisoners the game state holds, all kinds.
    using OwnedCount = std::function<int32_t()>;

    // Listens to the clock's minutes and makes the people and effects layers. The chicken asks
    // `cockHost`, which must outlive it, for its taps, sound and the suspension.
    Population(int32_t cell_size, FieldSheet& fieldSheet, TimeKeeper& tk, OwnedCount owned, CockHost& cockHost);

    void setMyMediator(HumanMediator& mediator) override;
    void addPrisoner(int32_t x, int32_t y, int32_t kind) override;
    void addPolice(int32_t x, int32_t y, int32_t kind) override;
    // A chicken above both layers, its top-left at the cell; it keeps that cell as its home.
    void addCock(int32_t x, int32_t y) override;
    void removeAllPolice() override;
    std::vector<Human*> havePersons() const override { return personData; }
    void setStagePoint(Human& person, int32_t x, int32_t y) override;
    void notify_day_Start() override;
    void _start() override {}
    void toBoudou() override { boudouFlg = true; }
    void toBoudouEnd() override;
    void minute_loop() override;

    // One person off the list and the field; nothing when not listed.
    void removeStage(Human& person);
    void notify_HumanData();
    // The blood try and the fire of the riot minutes.
    void bloodEffect();
    void addEffect(const std::string& name, CellPoint cell);

    rt::Container& peopleLayer() { return *humanLayer_; }
    rt::Container& effectLayer() { return *effectLayer_; }
    size_t fireCount() const { return effectPos.size(); }
    rt::Clip* blood(size_t slot) const { return bloodPool_[slot].get(); }
    const std::vector<std::shared_ptr<Cock>>& cocks() const { return cocks_; }

private:
    void add(std::shared_ptr<Human> person, bool front, int32_t x, int32_t y);

    int32_t cell_size;
    FieldSheet& fieldSheet;
    TimeKeeper& keeper;
    OwnedCount owned_;
    CockHost& cockHost_;
    HumanMediator* mediator_ = nullptr;
    rt::Subscription minute_;
    std::shared_ptr<rt::Container> humanLayer_, effectLayer_;
    std::vector<Human*> personData;
    int32_t priItr = 0, polItr = 0, cockItr = 0;
    std::vector<std::shared_ptr<Cock>> cocks_;
    bool boudouFlg = false;
    int32_t cnt = 0;
    std::array<std::shared_ptr<rt::Clip>, BLOOD_POOL> bloodPool_;
    size_t bloodItr = 0;
    std::vector<std::shared_ptr<rt::Clip>> fires_;
    std::vector<CellPoint> effectPos;
};

}  // namespace zelko
