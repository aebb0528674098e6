#pragma once
#include <memory>

#include "data/missions/mission_data.h"
#include "data/missions/simple_mission.h"
#include "scene/popup/i_thread_object.h"

namespace zelko {

class GameScene;

// The speech bubble through which missions and requests arrive. A tap on the unanswered
// bubble calls `added_buildMission` of the scene and finalizes (mission) or calls
// `call_easyDialog` (request); a tap on the answered bubble finalizes. `finalize` calls
// `close_talkyMC` of the scene and hands back.
class TalkyMC : public IThreadObject {
public:
    virtual void _init(GameScene& scene) = 0;
    virtual void setBuildData(std::shared_ptr<MissionData> mission) = 0;
    virtual void setEasyData(std::shared_ptr<SimpleMission> request) = 0;
    // Show the request's yes-talk or no-talk and mark the bubble answered.
    virtual void setAgreeText() = 0;
    virtual void setDenyText() = 0;
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::Talky; }
};

}  // namespace zelko
