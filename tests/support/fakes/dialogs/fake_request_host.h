#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/missions/mission_data.h"
#include "data/missions/simple_mission.h"
#include "scene/popup/thread_capture.h"
#include "support/fakes/services/call_log.h"
#include "ui/dialogs/request/request_host.h"

namespace zelko::testing {

// The scene's side of the speech bubble and the answer dialog: the holder and the scene's
// steps, each logged as "scene.<operation>"; `onEasyDialog`, `onYes` and `onNo` stand for
// the rest of the scene's step.
class FakeRequestHost : public ThreadCapture, public RequestHost {
public:
    ThreadCapture& popupHolder() override { return *this; }
    void call_easyDialog(std::shared_ptr<SimpleMission> r) override {
        request = std::move(r);
        log.add("scene.call_easyDialog");
        if (onEasyDialog) onEasyDialog();
    }
    void added_buildMission(std::shared_ptr<MissionData> m) override {
        mission = std::move(m);
        log.add("scene.added_buildMission");
    }
    void close_talkyMC() override { log.add("scene.close_talkyMC"); }
    void simpleMissionYes(std::shared_ptr<SimpleMission> r) override {
        request = std::move(r);
        log.add("scene.simpleMissionYes");
        if (onYes) onYes();
    }
    void simpleMissionNo() override {
        log.add("scene.simpleMissionNo");
        if (onNo) onNo();
    }
    void registThread() override {}
    void threadEnd() override {
        log.add("scene.threadEnd");
        _myThread = nullptr;
    }
    // Puts a popup in front (or none), tells the observers and runs it.
    void front(IThreadObject* popup) {
        _myThread = popup;
        notifyObservers();
        if (popup) popup->run();
    }

    CallLog log;
    std::shared_ptr<SimpleMission> request;
    std::shared_ptr<MissionData> mission;
    std::function<void()> onEasyDialog, onYes, onNo;
};

}  // namespace zelko::testing
