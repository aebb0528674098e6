#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "data/state/state_fixture.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "support/fakes/hud/fake_menu_host.h"
#include "ui/hud/menu/build_menu.h"

namespace zelko::testing {

// Tables with figures chosen for the menu's rules:
// - rooms at rank 1 (cost, capacity, "Boost" merit, stress): Room 1000/37/-/0, Toilet 2500/0/15/5,
//   Study 1234567/5/2.5/-3, Menkai 3000/0/10/2, Sirabe 4000/0/8/4, Goraku 5000/0/-/-5,
//   Medical 6000/0/12/0;
// - levels unlock: 1 Room, 2 prisoner kinds to 3, 3 Toilet, 4 guard kinds to 2, 5 Goraku,
//   6 prisoner kinds to 8, 7 Study, 8 Room rank 2, 9 Medical; no capacity step;
// - prisoner ranks from 0, 10 and 30 held; kind 1 has three ranks (capacity 2/3/4, product
//   100.5/1200/1500, violence 6), kind 2 three ranks (capacity 1, product 50, violence 50),
//   kind 4 one rank (capacity 1, product 10, violence 1), the others two ranks like kind 4's;
// - guards: kind n costs n × 1000 a day and takes off n × 20;
// - courses 1..5 at level l cost l × 150000; merits: 1 l × 5 places, 2 -l percent,
//   3 1 + l × 0.05, 4 1 + l × 0.1, 5 50 + l × 10 a coin.
inline std::map<std::string, std::string, std::less<>> menuTables() {
    std::map<std::string, std::string, std::less<>> t;
    t["jailMasta"] = "1000,37,0,0,0,0,d,1\r2000,50,0,0,0,0,d,8";
    t["toiletMasta"] = "2500,0,0,15,0,5,d,3";
    t["studyMasta"] = "1234567,5,0,2.5,0,-3,d,7";
    t["menkaiMasta"] = "3000,0,0,10,0,2,d,20";
    t["sirabeMasta"] = "4000,0,0,8,0,4,d,20";
    t["gorakuMasta"] = "5000,0,0,0,0,-5,d,5";
    t["medicalMasta"] = "6000,0,0,12,0,0,d,9";
    const char* unlocks[] = {"Room,1", "Prison,3", "Toilet,1", "Jailer,2", "Goraku,1", "Prison,8", "Study,1", "Room,2", "Medical,1"};
    std::string kaihou, exp;
    for (int lv = 1; lv <= 99; ++lv) {
        kaihou += std::string(lv <= 9 ? unlocks[lv - 1] : "Slot,10") + ",0,10\r";
        exp += std::to_string(lv * 50) + "\r";
    }
    t["kaihouMasta"] = kaihou;
    t["ExpMasta"] = exp;
    t["electroMasta"] = "0,1,1,e1,1";
    for (const char* area : {"bathMasta", "lunchMasta", "groundMasta"}) t[area] = "0,1,1,a1,1";
    t["shujinLvNumMasta"] = "0\r10\r30";
    t["shujinMasta1"] = "0,2,100.5,6\r10,3,1200,6\r30,4,1500,6";
    t["shujinMasta2"] = "0,1,50,50\r10,1,50,50\r30,1,50,50";
    for (int k = 3; k <= 12; ++k) t["shujinMasta" + std::to_string(k)] = k == 4 ? "0,1,10,1" : "0,1,10,1\r10,1,10,1";
    std::string names, guards;
    for (int k = 1; k <= 12; ++k) names += "囚人" + std::to_string(k) + "\r";
    for (int k = 1; k <= 6; ++k) guards += "看守" + std::to_string(k) + "," + std::to_string(k * 1000) + "," + std::to_string(k * 20) + "\r";
    t["shujinNameMasta"] = names;
    t["employeeMasta"] = guards;
    for (int s = 1; s <= 5; ++s) {
        std::string rows;
        for (int l = 1; l <= 10; ++l) {
            const double merits[] = {5.0 * l, -1.0 * l, 1 + l * 0.05, 1 + l * 0.1, 50.0 + l * 10};
            char cell[64];
            std::snprintf(cell, sizeof cell, "%d,%.17g\r", l * 150000, merits[s - 1]);
            rows += cell;
        }
        t["skillMasta" + std::to_string(s)] = rows;
    }
    t["skillNameMasta"] = "収容術\r鎮静術\r生産術\r拡張術\r集金術";
    return t;
}

// The game state over the tables above, the scene's stand-in and the menu on the stage, set
// up as the scene does.
class MenuTest : public StateTest {
protected:
    std::unique_ptr<FakeMenuHost> host;
    std::shared_ptr<BuildMenu> menu;

    void SetUp() override {
        resetMasterData(fixtureTableSource(menuTables()));
        host = std::make_unique<FakeMenuHost>(loaded());
        menu = std::make_shared<BuildMenu>(*host);
        runtime.stage().addChild(menu);
        menu->_init();
    }
    void TearDown() override {
        menu->_remove();
        menu->removeFromParent();
        menu.reset();
        host.reset();
        StateTest::TearDown();
    }

    void level(int32_t lv) { save->setMyLv(lv); }
    // A bottom-bar button: the mode, then the menu in front (its run).
    void request(void (BuildMenu::*mode)()) {
        ((*menu).*mode)();
        host->front(menu.get());
        menu->run();
    }
    // Requested and opened: the backdrop's opening and the list's fade have run.
    void open(void (BuildMenu::*mode)()) {
        request(mode);
        settle();
    }
    void settle() {
        runtime.stepFrames(10);
        runtime.advanceMs(300);
    }
    void quiet() { host->log.clear(); }
    bool heard(const std::string& effect) const { return host->log.has("se." + effect); }

    // Paths below the stage.
    static std::string art(const std::string& path) { return "menu_pop.art." + path; }
    bool shown(const std::string& path) { return runtime.visible(art(path)); }
    std::string text(const std::string& path) { return runtime.text(art(path)); }
    uint32_t colour(const std::string& path) {
        return static_cast<rt::TextField*>(runtime.find(art(path)))->defaultTextFormat.color;
    }
    rt::DisplayObject& at(const std::string& path) { return *runtime.find(art(path)); }
    rt::Clip& clip(const std::string& path) { return *static_cast<rt::Clip*>(runtime.find(art(path))); }
    // A release over a tile, arrow or button.
    void tap(const std::string& path) { ASSERT_TRUE(runtime.tap(art(path))) << path; }
};

}  // namespace zelko::testing
