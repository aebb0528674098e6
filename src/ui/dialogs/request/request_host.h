#pragma once
#include <memory>

namespace zelko {

class MissionData;
class SimpleMission;
class ThreadCapture;

// What the speech bubble and the request's answer dialog ask of the game scene: the holder the
// bubble hands back to, and the scene's steps for a tapped bubble and for each answer.
class RequestHost {
public:
    virtual ThreadCapture& popupHolder() = 0;
    // Opens the answer dialog on the request; the bubble stays in front.
    virtual void call_easyDialog(std::shared_ptr<SimpleMission> request) = 0;
    // The mission was acknowledged: its hint shows and the arrival's pause ends.
    virtual void added_buildMission(std::shared_ptr<MissionData> mission) = 0;
    // The bubble closed.
    virtual void close_talkyMC() = 0;
    // The player pays for the request; the scene calls the bubble's `setAgreeText`.
    virtual void simpleMissionYes(std::shared_ptr<SimpleMission> request) = 0;
    // The player turned it down; the scene calls the bubble's `setDenyText`.
    virtual void simpleMissionNo() = 0;

protected:
    ~RequestHost() = default;
};

}  // namespace zelko
