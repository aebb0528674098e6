#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/slots/slot_data.h"
#include "field/grid/field_geometry.h"
#include "field/template/field_templete.h"
#include "field/template/slot_holder.h"
#include "platform/display/clip.h"
#include "platform/display/shape.h"

namespace zelko::test {

// A build-slot holder that records what the section asks of it.
struct FakeHolder : SlotHolder {
    // Not owned: it points at the shop's log. When null, calls are still accepted but leave no
    // entry.
    std::vector<std::string>* log = nullptr;
    std::string label;
    FieldTemplete* field = nullptr;
    FieldSheet* sheet = nullptr;
    std::shared_ptr<SlotData> record;
    std::string myClass = "Blank";
    bool unlocked = true;
    bool glossy = false, rope = false;

    // Joins label and call, as in "_slot1:_init", so that one shared log shows the order across
    // holders. Only the three setup calls use it; the other setters just store their value.
    void note(const std::string& what) {
        if (log) log->push_back(label + ":" + what);
    }
    void setMyField(FieldTemplete& f) override {
        field = &f;
        note("MyField");
    }
    void _init(Main*, GameScene*) override { note("_init"); }
    void effectInit() override { note("effectInit"); }
    void setMyFieldSheet(FieldSheet& s) override { sheet = &s; }
    void setSlotData(std::shared_ptr<SlotData> r) override { record = std::move(r); }
    std::string getMyClass() const override { return myClass; }
    // Derived from myClass, so a test that changes the class changes both answers together.
    bool isBlank() const override { return myClass == "Blank"; }
    bool isUnlocked() const override { return unlocked; }
    void call_glossy() override { glossy = true; }
    void view_rope() override { rope = true; }
    void stop_glossy() override { glossy = false; }
    void vanish_rope() override { rope = false; }
};

// Section art: an 840 by 690 floor, a decoration clip and the named slot clips.
inline std::shared_ptr<rt::Clip> sectionArt(const std::vector<std::string>& slotNames = {}) {
    auto art = std::make_shared<rt::Clip>();
    auto floor = std::make_shared<rt::Shape>();
    floor->name = "floor";
    floor->graphics.beginFill(0x808080);
    // This rectangle gives the art its drawn size, from which the base section works out its first
    // grid. The slot clips added below are empty and do not enlarge it.
    floor->graphics.drawRect(0, 0, field_geometry::SECTION_WIDTH, field_geometry::SECTION_HEIGHT);
    floor->graphics.endFill();
    art->addChild(floor);
    for (const auto& n : slotNames) {
        auto slot = std::make_shared<rt::Clip>();
        slot->name = n;
        art->addChild(slot);
    }
    return art;
}

// Makes FakeHolders and keeps them, in the order made.
struct HolderShop {
    std::vector<std::string> log;
    std::vector<std::shared_ptr<FakeHolder>> made;
    SlotHolderMaker maker() {
        // Captures the shop by address, so the shop must not be moved or destroyed while the maker
        // is in use.
        return [this](rt::Clip& art) {
            auto h = std::make_shared<FakeHolder>();
            h->log = &log;
            h->label = art.name;
            // The shop shares ownership, so tests can inspect a holder by its index, where made[0]
            // is the first slot found.
            made.push_back(h);
            return h;
        };
    }
};

// A section with an all-floor base grid and a given local meeting cell.
class TestSection : public FieldTemplete {
public:
    TestSection(std::shared_ptr<rt::Clip> art, SlotHolderMaker maker, CellPoint meet = {})
        : FieldTemplete(std::move(art), std::move(maker)), meet_(meet) {}

    void _init(Main* m, GameScene* gs) override {
        // The base _init sets up a provisional grid of its own, so the all-floor grid is set after
        // it.
        FieldTemplete::_init(m, gs);
        fieldStatus.setFieldSheet(CellRows(field_geometry::SECTION_ROWS,
                                           std::vector<int32_t>(field_geometry::SECTION_COLUMNS, 0)));
    }
    int meetAsked = 0;

protected:
    // The base version ends in an error, so a section that is asked for its meeting point needs
    // this override. The counter shows how often the point was really asked for.
    void setMeetLocalPosition() override {
        ++meetAsked;
        meet_local_x = meet_.x;
        meet_local_y = meet_.y;
    }

private:
    CellPoint meet_;
};

}  // namespace zelko::test
