#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/container.h"
#include "scene/clips/chapter_listener.h"

namespace zelko {

// The game screen's chapter clips and banners, reached by their instance names in the screen:
// the standby intro, the day-start and day-end clips, the two arrival clips, the hint banner,
// the riot warning, the "added" banner and the standby panel. Binding them attaches their frame
// scripts, which call back into the scene, and puts them at rest: stopped, hidden (the standby
// panel excepted) and deaf to input (the standby button still takes clicks).
//
// The clips are held as children of the screen; the scripts are ours. Destroying this object
// (or `_remove`) takes the scripts off again, so no clip calls the scene afterwards.
class SceneChapters {
public:
    // Instance names in the game screen.
    static constexpr const char* kStandbyStart = "StandbyStartMC";
    static constexpr const char* kDayStart = "startMC";
    static constexpr const char* kDayEnd = "endMC";
    static constexpr const char* kComingMission = "comingMissionMC";
    static constexpr const char* kYoubouArrive = "youbouArriveMC";
    static constexpr const char* kHint = "hintMC";
    static constexpr const char* kEmergency = "emergencyMC";
    static constexpr const char* kAdded = "addedMC";
    static constexpr const char* kStandby = "standbyMC";

    // Every linkage name and child path this code asks of the clip library.
    static std::vector<std::string> assetReferences();
    // Adds the nine clips to a screen under their instance names, full-screen at the origin,
    // for a screen whose layout does not place them itself.
    static void addClipsTo(rt::Container& screen);

    // Fails naming the instance when the screen lacks one.
    SceneChapters(rt::Container& screen, ChapterListener& scene);
    ~SceneChapters();
    SceneChapters(const SceneChapters&) = delete;
    SceneChapters& operator=(const SceneChapters&) = delete;

    rt::Clip& standbyStart() const { return *standbyStart_; }
    rt::Clip& dayStart() const { return *dayStart_; }
    rt::Clip& dayEnd() const { return *dayEnd_; }
    rt::Clip& comingMission() const { return *comingMission_; }
    rt::Clip& youbouArrive() const { return *youbouArrive_; }
    rt::Clip& hint() const { return *hint_; }
    rt::Clip& emergency() const { return *emergency_; }
    rt::Clip& added() const { return *added_; }
    rt::Clip& standby() const { return *standby_; }

    // The standby intro, the day-start or day-end clip or an arrival clip is visible.
    bool isPlayingChapters() const;
    bool arrivalClipVisible() const;

    // Writes the mission's hint and plays the hint banner from its first frame.
    void playHint(const std::string& hintText);
    // Writes the warning's message and starts the warning band; it loops until stopped.
    void startEmergency(const std::string& naiyou);
    void stopEmergency();
    // Writes the banner's text and shows it; a banner still showing restarts its showing part.
    void replayAdded(const std::string& detail);

    // Takes the frame scripts off the clips.
    void _remove();

private:
    std::shared_ptr<rt::Clip> standbyStart_, dayStart_, dayEnd_, comingMission_, youbouArrive_;
    std::shared_ptr<rt::Clip> hint_, emergency_, added_, standby_;
};

}  // namespace zelko
