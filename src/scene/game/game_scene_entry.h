#pragma once
#include <memory>

#include "app/scenes/scene.h"
#include "scene/game/game_scene.h"

namespace zelko {

// The game scene as the entry object's scene switch holds it.
class GameSceneEntry final : public GameSceneBase {
public:
    explicit GameSceneEntry(std::shared_ptr<GameScene> scene) : scene_(std::move(scene)) {}

    // A factory for `Main::gameSceneFactory`; `parts` must outlive every scene it makes.
    static std::unique_ptr<GameSceneBase> make(Main& main, GameSceneParts& parts) {
        return std::make_unique<GameSceneEntry>(GameScene::create(main, parts));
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

    GameScene& scene() const { return *scene_; }

private:
    std::shared_ptr<GameScene> scene_;
};

}  // namespace zelko
