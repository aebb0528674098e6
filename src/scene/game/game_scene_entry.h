#pragma once
#include <memory>

#include "app/scenes/scene.h"
#include "scene/game/game_scene.h"

namespace zelko {

// The game scene as the entry object's scene switch holds it, with the parts factory that
// made it when the entry owns that too.
class GameSceneEntry final : public GameSceneBase {
public:
    explicit GameSceneEntry(std::shared_ptr<GameScene> scene, std::unique_ptr<GameSceneParts> parts = nullptr)
        : parts_(std::move(parts)), scene_(std::move(scene)) {}

    // A factory for `Main::gameSceneFactory`: every scene is made from a new `Parts(main)`,
    // which lives as long as the entry.
    template <class Parts>
    static std::unique_ptr<GameSceneBase> make(Main& main) {
        auto parts = std::make_unique<Parts>(main);
        auto scene = GameScene::create(main, *parts);
        return std::make_unique<GameSceneEntry>(std::move(scene), std::move(parts));
    }

    rt::DisplayObject& view() override { return *scene_; }
    bool _start() override { return scene_->_start(); }
    void _remove() override { scene_->_remove(); }
    void onActivate() override { scene_->onActivate(); }
    void onDeactive() override { scene_->onDeactive(); }
    bool isBusy() const override { return scene_->isBusy(); }
    bool dailyTweenning() const override { return scene_->dailyTweenning(); }
    void open_interAd() override { scene_->open_interAd(); }
    void close_interAd() override { scene_->close_interAd(); }
    void close_jisha() override { scene_->close_jisha(); }

    GameScene& scene() const { return *scene_; }

private:
    // The scene goes first: its parts may hold what the factory keeps for them.
    std::unique_ptr<GameSceneParts> parts_;
    std::shared_ptr<GameScene> scene_;
};

}  // namespace zelko
