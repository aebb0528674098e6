#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main/main_fixture.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/runtime.h"
#include "support/fakes/dialogs/fake_ad_hosts.h"

namespace zelko::testing {

// A started entry object (sounds, game state, tables), the scene's side of the dialogs, and
// the dialog under test on the stage.
template <class T, class Host = FakeExtendedHost>
class AdDialogTest : public MainTest {
protected:
    std::shared_ptr<Host> host = std::make_shared<Host>();
    std::shared_ptr<T> dialog;
    CallLog& log = host->log;

    void SetUp() override {
        MainTest::SetUp();
        start();
        untilStarted();
        dialog = std::make_shared<T>();
        rt::Runtime::current().stage().addChild(dialog);
        dialog->_init(*main, *host);
    }
    void TearDown() override {
        dialog->_remove();
        MainTest::TearDown();
    }
    void quiet() { main->sound->seStop(); }
    bool heard(const char* effect) const { return main->sound->soundMaster.sm.isRecent(effect); }
    std::string pathOf(const std::string& child) const { return dialog->name + ".art." + child; }
    rt::DisplayObject& node(const std::string& child) { return *runtime->find(pathOf(child)); }
    std::string text(const std::string& child) { return runtime->text(pathOf(child)); }
    uint32_t color(const std::string& child) { return static_cast<rt::TextField&>(node(child)).defaultTextFormat.color; }
    bool shown(const std::string& child) { return runtime->visible(pathOf(child)); }
    int frame() { return runtime->frame(dialog->name + ".art"); }
    // The marker's rectangle on the stage.
    rt::Rect marker() { return node("_rect").getBounds(&rt::Runtime::current().stage()); }
    // Runs the opening timeline up to its stop on the 9th frame.
    void untilOpen() { runtime->stepFrames(10); }
    bool tapClose() { return runtime->tap(dialog->name + ".art.close_btn"); }
};

}  // namespace zelko::testing
