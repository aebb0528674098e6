#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/scenes/scene.h"
#include "platform/display/clip.h"
#include "platform/events/event_dispatcher.h"

namespace zelko {

class OpeningTutorial;
class TitleHost;

// The title: the title music and an opening clip that the player moves on by tapping at its
// pauses (frames 31 and 61), then the tutorial's opening pages when due, then a prompt. A tap
// on the title art goes to the game; the small button opens the privacy page.
class TitleScene final : public Scene {
public:
    // The opening's frame scripts.
    static constexpr int kFirstEffectFrame = 20;
    static constexpr int kFirstPause = 31;
    static constexpr int kSecondEffectFrame = 32;
    static constexpr int kSecondPause = 61;

    explicit TitleScene(TitleHost& main);
    ~TitleScene() override;

    rt::DisplayObject& view() override { return *clip; }
    // Always ready: music 6, the opening from frame 1, the prompt stopped and hidden.
    bool _start() override;
    void _remove() override;

    void e1SE();
    void e2SE();
    void gameStart();

    TitleHost& main;
    std::shared_ptr<rt::Clip> clip;
    rt::Clip* movie = nullptr;  // "openning"
    std::unique_ptr<OpeningTutorial> tutorial_pop;
    int32_t beforeCF = 0;

private:
    rt::Clip& part(const char* name) const;
    void frameLoop();
    void finishOpening();
    void openingTap();

    std::vector<rt::Subscription> listeners_;
};

}  // namespace zelko
