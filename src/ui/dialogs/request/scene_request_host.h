#pragma once
#include "ui/dialogs/request/request_host.h"

namespace zelko {

class GameScene;

// The game scene as the bubble and the answer dialog see it: every step goes to the scene's own.
class SceneRequestHost final : public RequestHost {
public:
    explicit SceneRequestHost(GameScene& scene) : scene_(scene) {}

    ThreadCapture& popupHolder() override;
    void call_easyDialog(std::shared_ptr<SimpleMission> request) override;
    void added_buildMission(std::shared_ptr<MissionData> mission) override;
    void close_talkyMC() override;
    void simpleMissionYes(std::shared_ptr<SimpleMission> request) override;
    void simpleMissionNo() override;

private:
    GameScene& scene_;
};

}  // namespace zelko
