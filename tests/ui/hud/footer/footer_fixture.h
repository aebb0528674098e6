#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/sound/main_sound.h"
#include "app/sound/sound_fixture.h"
#include "data/state/state_fixture.h"
#include "platform/display/clip.h"
#include "platform/sound/sound_system.h"
#include "support/fakes/hud/fake_footer_host.h"
#include "support/fakes/hud/fake_menu.h"
#include "support/fakes/services/call_log.h"
#include "ui/hud/footer/footer_bar.h"

namespace zelko::testing {

// The game state's fixture tables with a toilet of merit 29 at rank 2 (a bonus of 0.29).
inline std::map<std::string, std::string, std::less<>> footerTables() {
    auto t = stateTables();
    t["toiletMasta"] = "100,0,0,15,0,1,d,1\r200,0,0,29,0,2,d,2";
    return t;
}

// A game state, the sounds, a stand-in scene with its menu and the bottom bar on the stage.
class FooterTest : public StateTest {
protected:
    rt::SoundSystem soundSystem;
    FakeSoundHost soundHost;
    std::unique_ptr<MainSound> sound;
    CallLog menuLog;
    FakeMenu menu{menuLog};
    std::unique_ptr<FakeFooterHost> host;
    std::shared_ptr<FooterBar> bar;

    void SetUp() override {
        static const auto tables = footerTables();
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

    // The bar made and set up over the loaded state, then refreshed as the scene does.
    FooterBar& open(bool night = true) {
        SAVEDATA& s = save ? *save : loaded();
        host = std::make_unique<FakeFooterHost>(s, *sound, menu);
        host->night = night;
        bar = std::make_shared<FooterBar>(*host);
        runtime.stage().addChild(bar);
        bar->_init();
        bar->updateSAVE();
        return *bar;
    }
    SAVEDATA& state() { return *save; }
    std::string text(const std::string& path) { return runtime.text("_footer.art." + path); }
    std::string label(const std::string& path) { return runtime.label("_footer.art." + path); }
    bool shown(const std::string& path) { return runtime.visible("_footer.art." + path); }
    rt::Clip& clip(const std::string& path) { return *static_cast<rt::Clip*>(runtime.find("_footer.art." + path)); }
    bool tap(const std::string& path) { return runtime.tap("_footer.art." + path); }
    void quiet() { sound->seStop(); }
    bool heard(const char* effect) const { return sound->soundMaster.sm.isRecent(effect); }
};

}  // namespace zelko::testing
