#pragma once
#include <memory>

#include "data/missions/mission_data.h"
#include "scene/popup/i_thread_object.h"

namespace zelko {

class GameScene;
class Main;

// The mission-complete dialog; holds one mission at a time, and `run` without one fails with
// "ミッションがない".
class Complete_pop : public IThreadObject {
public:
    virtual void _init(Main& main, GameScene& scene) = 0;
    virtual void setCompleteBuildMission(std::shared_ptr<MissionData> mission) = 0;
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::MissionComplete; }
};

}  // namespace zelko
