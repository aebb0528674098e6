#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/dialogs/complete/ad_box.h"
#include "ui/dialogs/services/complete_pop.h"

namespace rt {
class Clip;
}

namespace zelko {

class AdDialogHost;
class SceneAdHost;

// The mission-complete dialog: what the cleared mission asked, the experience it gave, and its
// speaker's face with a voice and a closing line, over the rectangle ad.
class CompletePop final : public Complete_pop {
public:
    // The talk box and the close button inside the dialog, with web ads ready and without.
    static constexpr double kTalkYAd = 223, kCloseYAd = 251;
    static constexpr double kTalkYNoAd = 300, kCloseYNoAd = 120;

    // The editor clip "Complete_pop", held as the child "art"; hidden.
    CompletePop();
    ~CompletePop() override;

    // Set up on the game scene and the entry object's 300 by 250 slot.
    void _init(Main& main, GameScene& scene) override;
    // Registers with the scene's popup observers and hands back to its holder.
    void _init(Main& main, AdDialogHost& scene);
    void setCompleteBuildMission(std::shared_ptr<MissionData> mission) override;
    void ad_reload() override;
    // Fails with "ミッションがない" without a mission.
    void run() override;
    // Forgets the mission, closes and hands back.
    void finalize() override;
    void shutdown() override { close(); }
    // Hidden, the slot stopped, the face stopped.
    void close();
    void _remove() override;

    const MissionData* mission() const { return mission_.get(); }
    // What the mission asked, as the dialog words it.
    static std::string naiyouText(const MissionData& mission);

private:
    void writeTexts();
    void opened(bool adReady);

    Main* main_ = nullptr;
    std::unique_ptr<SceneAdHost> sceneHost_;
    AdBox box_;
    std::shared_ptr<MissionData> mission_;
    int32_t exp_ = 0;
    std::shared_ptr<rt::Clip> face_;
};

}  // namespace zelko
