#pragma once
#include <memory>

#include "data/missions/simple_mission.h"
#include "scene/popup/i_thread_object.h"

namespace zelko {

class GameScene;

// The request's yes/no dialog: yes with too little money plays the cancel sound and stays;
// otherwise yes closes and calls `simpleMissionYes`, no closes and calls `simpleMissionNo`.
class SimpleDialog_pop : public IThreadObject {
public:
    virtual void _init(GameScene& scene) = 0;
    virtual void setMissionData(std::shared_ptr<SimpleMission> request) = 0;
    virtual void _remove() = 0;
};

}  // namespace zelko
