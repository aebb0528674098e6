#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/state/savedata.h"
#include "data/state/state_fixture.h"
#include "field/container/field_container.h"
#include "field/grid/field_sheet.h"
#include "field/objects/field_object.h"
#include "field/objects/object_container.h"
#include "field/objects/slot_objects.h"
#include "field/template/section_fixture.h"
#include "people/services/human_mediator.h"
#include "platform/base/game_error.h"
#include "scene/clock/time_keeper.h"
#include "support/fakes/field/fake_field_scene_host.h"
#include "support/fakes/field/fake_slot_host.h"
#include "support/fakes/people/fake_human_container.h"
#include "support/fakes/people/fake_human_mediator.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// A build slot in a section's art: the 5 by 5 cells whose top-left is local cell (cx, cy),
// turned by the rotation in degrees.
struct SlotAt {
    int cx = 0, cy = 0;
    double rotation = 0;
};

// An all-floor section that logs its set-up; sections 7 and 9 fill the ground and plant
// handles as the real ones do, and `preset` builds what the section stands for.
class FixtureSection final : public test::TestSection {
public:
    using Preset = std::function<void(FixtureSection&, FieldContainer&, SAVEDATA&)>;

    FixtureSection(int n, CallLog& log, std::shared_ptr<rt::Clip> art, SlotHolderMaker maker)
        : TestSection(std::move(art), std::move(maker), {n, 2 * n}), n_(n), log_(log) {}

    void _init(Main* m, GameScene* gs) override {
        TestSection::_init(m, gs);
        log_.add(name + "._init");
        if (n_ == 7) myContainer->handles.ground = this;
        if (n_ == 9) myContainer->handles.electroMC = this;
    }
    void onPreset(SAVEDATA& save) override {
        log_.add(name + ".onPreset");
        if (preset) preset(*this, *myContainer, save);
    }
    void setMyLv(int32_t val) override { level = val; }
    void effectStop() override { log_.add(name + ".effectStop"); }

    // A facility holder at local cell (cx, cy) of the section, as the sections build theirs.
    std::shared_ptr<ObjectContainer> place(std::shared_ptr<FieldObject> facility, int cx, int cy) {
        auto holder = std::make_shared<ObjectContainer>();
        holder->x = cx * 30.0 + facility->getSizeX() * 15.0;
        holder->y = cy * 30.0 + facility->getSizeY() * 15.0;
        addChild(holder);
        holder->setMyField(*this);
        holder->setMyFieldSheet(*myFieldSheet);
        holder->addchildExtend(std::move(facility));
        return holder;
    }

    Preset preset;
    int32_t level = 0;

private:
    int n_;
    CallLog& log_;
};

// A field container on nine fixture sections over a loaded game state and a fake scene.
// Before `build`: `slots` places build slots per section, `seedRooms` fills the save's slot
// records, `presets` builds facilities, and `realManager` makes the field's own people
// manager instead of the recording one. `host` answers the taps, coins and trays.
class FieldTest : public StateTest {
protected:
    CallLog log;
    FakeSlotHost slotHost;
    FakeFieldSceneHost host{log};
    std::unique_ptr<TimeKeeper> keeper;
    std::map<int, std::vector<SlotAt>> slots;
    std::map<int, FixtureSection::Preset> presets;
    bool realManager = false;

    std::shared_ptr<FieldContainer> field;
    std::vector<FixtureSection*> sections;
    FakeHumanContainer* people = nullptr;
    FakeHumanMediator* manager = nullptr;

    void TearDown() override {
        if (field) field->_remove();
        field.reset();
        keeper.reset();
        StateTest::TearDown();
    }

    FieldContainer& build() {
        installSlotObjects();
        loaded();
        keeper = std::make_unique<TimeKeeper>(host);
        FieldContainer::Sections made;
        for (int n = 1; n <= 9; ++n) {
            std::vector<std::string> names;
            for (size_t k = 1; k <= slots[n].size(); ++k) names.push_back("_slot" + std::to_string(k));
            auto art = test::sectionArt(names);
            for (size_t k = 0; k < names.size(); ++k) {
                const SlotAt at = slots[n][k];
                auto* slot = art->getChildByName(names[k]);
                slot->x = at.cx * 30.0 + 75;
                slot->y = at.cy * 30.0 + 75;
                slot->rotation = at.rotation;
            }
            auto s = std::make_shared<FixtureSection>(
                n, log, art, [this](rt::Clip& a) { return ObjectContainer::takePlace(a, slotHost); });
            s->preset = presets[n];
            sections.push_back(s.get());
            made[static_cast<size_t>(n - 1)] = s;
        }
        FieldPeopleMakers makers;
        if (!realManager) {
            makers.manager = [this](int32_t, FieldSheet&, TimeKeeper&, PeopleField&) {
                auto m = std::make_shared<FakeHumanMediator>(log);
                manager = m.get();
                return m;
            };
        }
        makers.layer = [this](Main*, int32_t, FieldSheet&, TimeKeeper&) {
            auto p = std::make_shared<FakeHumanContainer>(log);
            people = p.get();
            return p;
        };
        field = std::make_shared<FieldContainer>(made, makers);
        runtime.stage().addChild(field);
        field->setUp(host, *save, *keeper);
        return *field;
    }

    FixtureSection& section(int n) const { return *sections[static_cast<size_t>(n - 1)]; }
    ObjectContainer& slot(int n, size_t k) const {
        return dynamic_cast<ObjectContainer&>(*section(n).getMyObjects()[k - 1]);
    }
    FieldSheet& sheet() const { return field->fieldSheet(); }
};

}  // namespace zelko::testing
