#pragma once
#include "ui/dialogs/request/request_host.h"

namespace zelko {

class GameScene;

// The game scene as the bubble and the answer dialog see it. The scene raises no missions or
// requests yet, so its steps for taps and answers do nothing.
class SceneRequestHost final : public RequestHost {
public:
    explicit SceneRequestHost(GameScene& scene) : scene_(scene) {}

    ThreadCapture& popupHolder() override;
    void call_easyDialog(std::shared_ptr<SimpleMission>) override {}
    void added_buildMission(std::shared_ptr<MissionData>) override {}
    void close_talkyMC() override {}
    void simpleMissionYes(std::shared_ptr<SimpleMission>) override {}
    void simpleMissionNo() override {}

private:
    GameScene& scene_;
};

}  // namespace zelko
