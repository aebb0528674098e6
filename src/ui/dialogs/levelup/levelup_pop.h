#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event_dispatcher.h"
#include "ui/dialogs/info/day_pause.h"
#include "ui/dialogs/services/levelup_pop.h"

namespace rt {
class Clip;
class TextField;
}  // namespace rt

namespace zelko {

class LevelupHost;
class SceneLevelupHost;

// The level-up dialog: a logo, then fireworks, the level-up music and a dialog with what the
// new level unlocks, the level-up bonus, the prison's world ranking and the places it gained,
// a share button and the rectangle ad. It pauses a running day while open; its close pays the
// pending level-up bonus into the money.
class LevelupPop final : public Levelup_pop {
public:
    // Both logos end on this frame.
    static constexpr int kLogoFrames = 55;
    // The close button inside the body, with web ads ready and without.
    static constexpr double kCloseYAd = 316.6, kCloseYNoAd = 178;
    static constexpr int32_t kMaxLv = 99;

    // The editor clip "Levelup_pop", held as the child "art"; hidden.
    LevelupPop();
    ~LevelupPop() override;

    // Set up on the game scene and the entry object's 300 by 250 slot.
    void _init(Main& main, GameScene& scene) override;
    // Registers with the game state and the scene's popup observers and hands back to its
    // holder.
    void _init(Main& main, LevelupHost& scene);
    // Pauses by day, writes the texts and plays the logo; the body shows at the logo's end.
    void run() override;
    // Closes, releases its pause, pays the level-up bonus, restores the music and hands back.
    void finalize() override;
    // Closes only.
    void shutdown() override { close(); }
    void ad_reload() override;
    // The logo's end: the level-up music, fireworks, the body and the ad.
    void lvupMCEnd();
    void _remove() override;

    // What the share button sends for a level: the message, the title and the app page link.
    std::string shareText(int32_t level) const;
    bool holdsPause() const { return pause_.held(); }
    // The level-max logo, once made.
    rt::Clip* levelMaxMC() const { return levelMaxMC_.get(); }

private:
    void writeData();
    void close();
    void onClose();
    void onTweet();
    // The logos, played or stopped.
    void stopLogos();
    void fireworks(bool play);
    rt::TextField& text(const char* path) const;

    Main* main_ = nullptr;
    std::unique_ptr<SceneLevelupHost> sceneHost_;
    LevelupHost* scene_ = nullptr;
    std::shared_ptr<rt::Clip> art_;
    rt::Clip* body_;
    rt::Clip* lvupMC_;
    rt::Clip* fireworkMC_;
    rt::Clip* navi_;
    std::shared_ptr<rt::Clip> levelMaxMC_;
    int32_t soundNoMemento = 0;
    DayPause pause_;
    std::vector<rt::Subscription> listeners_;
};

}  // namespace zelko
