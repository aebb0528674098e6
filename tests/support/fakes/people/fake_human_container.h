/*
 * Creates and owns fake characters on request, places them at the given cell and hands out raw
 * pointers to them. Guards and prisoners live in separate lists but draw their names from one
 * counter. The characters write to the same log as the container, so a test sees the calls on both
 * in one sequence.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "people/services/human_container.h"
#include "support/fakes/people/fake_humans.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// Keeps fake characters as the real layer would (guards first, then prisoners, in order of
// arrival) and records every call as "people.<operation>".
class FakeHumanContainer final : public HumanContainer {
public:
    explicit FakeHumanContainer(CallLog& log) : log_(log) {}
    void setMyMediator(HumanMediator& m) override {
        mediator = &m;
        log_.add("people.setMyMediator");
    }
    void addPrisoner(int32_t x, int32_t y, int32_t kind) override {
        // The counter rises before use and is shared: a prisoner, a guard and a prisoner become
        // "prison1", "police2" and "prison3".
        auto p = std::make_unique<FakePrisoner>(log_, "prison" + std::to_string(++counter), kind);
        p->cell = {x, y};
        prisoners.push_back(std::move(p));
        log_.add("people.addPrisoner");
    }
    void addPolice(int32_t x, int32_t y, int32_t) override {
        auto g = std::make_unique<FakePolice>(log_, "police" + std::to_string(++counter));
        g->cell = {x, y};
        // Inserted at the front, so the newest guard comes first in havePersons, while prisoners
        // are appended.
        police.insert(police.begin(), std::move(g));
        log_.add("people.addPolice");
    }
    void addCock(int32_t x, int32_t y) override {
        cock = CellPoint{x, y};
        log_.add("people.addCock");
    }
    void removeAllPolice() override {
        // Destroys the guards, so pointers from an earlier havePersons no longer hold. The counter
        // runs on, so names are not reused.
        police.clear();
        log_.add("people.removeAllPolice");
    }
    std::vector<Human*> havePersons() const override {
        std::vector<Human*> all;
        for (const auto& g : police) all.push_back(g.get());
        for (const auto& p : prisoners) all.push_back(p.get());
        return all;
    }
    void setStagePoint(Human& person, int32_t x, int32_t y) override {
        // The cell belongs to the fake types, so the person is tried as each; one that is neither
        // stays put, yet the call is logged.
        if (auto* p = dynamic_cast<FakePrisoner*>(&person)) p->cell = {x, y};
        if (auto* g = dynamic_cast<FakePolice*>(&person)) g->cell = {x, y};
        log_.add("people.setStagePoint");
    }
    void notify_day_Start() override { log_.add("people.notify_day_Start"); }
    void _start() override { log_.add("people._start"); }
    void toBoudou() override { log_.add("people.toBoudou"); }
    void toBoudouEnd() override { log_.add("people.toBoudouEnd"); }
    void minute_loop() override { log_.add("people.minute_loop"); }

private:
    CallLog& log_;
    int counter = 0;

public:
    HumanMediator* mediator = nullptr;
    std::vector<std::unique_ptr<FakePolice>> police;
    std::vector<std::unique_ptr<FakePrisoner>> prisoners;
    CellPoint cock{-1, -1};
};

}  // namespace zelko::testing
