#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/sound/main_sound.h"
#include "app/sound/sound_fixture.h"
#include "data/state/state_fixture.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/sound/sound_system.h"
#include "support/fakes/hud/fake_header_host.h"
#include "ui/hud/header/header_bar.h"

namespace zelko::testing {

// The game state's fixture tables, plus a ranking of 150000 - 1500 x level, four foods with
// riot addends -3.7, 5.9, 0 and 5000, and the works' riot values: laundry 2.5 (4 at rank 2),
// sewing 3, factory 6.8.
inline std::map<std::string, std::string, std::less<>> headerTables() {
    auto t = stateTables();
    std::string ranking;
    for (int lv = 1; lv <= 99; ++lv) ranking += std::to_string(150000 - 1500 * lv) + "\r";
    t["rankingMasta"] = ranking;
    t["foodMasta"] = "パン,1,10,-3.7\r定食,1,20,5.9\r粥,1,5,0\r宴,1,99,5000";
    t["laundrySpecMasta"] = "0,1,2.5,d,1\r100,1.2,4,d,2";
    t["sewingSpecMasta"] = "0,1,3,d,1";
    t["factorySpecMasta"] = "0,1,6.8,d,1";
    return t;
}

// A loaded game state, the sounds, a stand-in scene and the top bar on the stage.
class HeaderTest : public StateTest {
protected:
    rt::SoundSystem soundSystem;
    FakeSoundHost soundHost;
    std::unique_ptr<MainSound> sound;
    std::unique_ptr<FakeHeaderHost> host;
    std::shared_ptr<HeaderBar> bar;

    void SetUp() override {
        static const auto tables = headerTables();
        resetMasterData([](std::string_view name) { return tables.contains(name) ? tables.find(name)->second : ""; });
        sound = std::make_unique<MainSound>(soundHost);
    }
    void TearDown() override {
        if (bar) {
            bar->_remove();
            bar->removeFromParent();
        }
        bar.reset();
        host.reset();
        StateTest::TearDown();
    }

    // The bar made and set up over the loaded state.
    HeaderBar& open() {
        SAVEDATA& s = save ? *save : loaded();
        host = std::make_unique<FakeHeaderHost>(s, *sound);
        bar = std::make_shared<HeaderBar>(*host);
        runtime.stage().addChild(bar);
        bar->_init();
        return *bar;
    }
    SAVEDATA& state() { return *save; }
    std::string text(const std::string& path) { return runtime.text("_header.art." + path); }
    bool shown(const std::string& path) { return runtime.visible("_header.art." + path); }
    rt::Clip& clip(const std::string& path) { return *static_cast<rt::Clip*>(runtime.find("_header.art." + path)); }
    rt::TextField& field(const std::string& path) { return *static_cast<rt::TextField*>(runtime.find("_header.art." + path)); }
    bool tap(const std::string& path) { return runtime.tap("_header.art." + path); }
    void quiet() { sound->seStop(); }
    bool heard(const char* effect) const { return sound->soundMaster.sm.isRecent(effect); }
};

}  // namespace zelko::testing
