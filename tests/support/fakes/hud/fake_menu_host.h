#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/records/masta_object_data.h"
#include "scene/popup/thread_capture.h"
#include "support/fakes/services/call_log.h"
#include "ui/dialogs/services/tutorial_pop.h"
#include "ui/hud/menu/menu_host.h"

namespace zelko::testing {

// A tutorial overlay that notes every control it is asked about; it answers true for
// `target`, or for any control while `target` is null.
class AskedTutorial final : public Tutorial_pop {
public:
    void _init(Main&) override {}
    bool setMasta(std::string_view) override { return false; }
    void run() override { visible = true; }
    bool checkTarget(const rt::DisplayObject* control) const override {
        asked.push_back(control);
        return !target || control == target;
    }
    bool awaits(const rt::DisplayObject& control) const override { return target == &control; }
    int dialogFrame() const override { return 1; }
    void _remove() override {}

    mutable std::vector<const rt::DisplayObject*> asked;
    const rt::DisplayObject* target = nullptr;
};

// The game scene as the menu sees it. Effects are logged as "se.<name>", the other calls as
// "scene.<operation>"; notices keep their text and length, previews their key and value.
class FakeMenuHost : public ThreadCapture, public MenuHost {
public:
    explicit FakeMenuHost(SAVEDATA& save) : save_(save) {}

    ThreadCapture& popupHolder() override { return *this; }
    SAVEDATA& saveData() override { return save_; }
    void playSE(std::string_view name) override { log.add("se." + std::string(name)); }
    Tutorial_pop* tutorial_pop() override { return tutorial; }
    bool call_glossyMCs(int32_t sizeX, int32_t sizeY) override {
        log.add("scene.call_glossyMCs(" + std::to_string(sizeX) + "," + std::to_string(sizeY) + ")");
        return freePlots;
    }
    void stop_glossyMCs() override { log.add("scene.stop_glossyMCs"); }
    void setNotice(const std::string& naiyou, int32_t frame) override {
        log.add("scene.setNotice");
        notices.push_back({naiyou, frame});
    }
    void call_notice() override { log.add("scene.call_notice"); }
    void close_notice() override { log.add("scene.close_notice"); }
    void preview(const MastaObjectData& data) override { previews.push_back(data); }
    void preview_stop() override {
        log.add("scene.preview_stop");
        previews.clear();
    }
    void toSaved() override { log.add("scene.toSaved"); }

    void registThread() override {}
    void threadEnd() override {
        log.add("scene.threadEnd");
        front(nullptr);
    }
    // Puts a popup in front (or none) and tells the observers, as the front switch does.
    void front(IThreadObject* popup) {
        _myThread = popup;
        notifyObservers();
    }

    struct Notice {
        std::string text;
        int32_t frame;
    };
    CallLog log;
    std::vector<Notice> notices;
    std::vector<MastaObjectData> previews;
    Tutorial_pop* tutorial = nullptr;
    bool freePlots = true;

private:
    SAVEDATA& save_;
};

}  // namespace zelko::testing
