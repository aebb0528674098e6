#pragma once
#include <string_view>

#include "ui/dialogs/tutorial/tutorial_host.h"

namespace zelko {

class GameScene;
class Tutorial_pop;

// The game scene as the tutorial overlay sees it; the controls are found by their instance
// paths under the scene's bars, menu and plan screen.
class SceneTutorialHost final : public TutorialHost {
public:
    // Paths below the bars' and screens' own clips.
    static constexpr std::string_view kBuildButton = "art.btn1";
    static constexpr std::string_view kPrisonerButton = "art.shujin_btn";
    static constexpr std::string_view kGuardButton = "art.kanshu_btn";
    static constexpr std::string_view kFirstRoomCard = "art.roomsMC.item1";
    static constexpr std::string_view kFirstPersonCard = "art.ichiranMC.item1";
    static constexpr std::string_view kBuyButton = "art.detailBox.buy_btn";
    static constexpr std::string_view kStressGauge = "art.stressMC.fumanMC";
    static constexpr std::string_view kFirstFood = "art.myContainer.foodMC.food1";
    static constexpr std::string_view kWorkCards = "art.myContainer.workMC";
    static constexpr std::string_view kFirstWork = "art.myContainer.workMC.work1";
    static constexpr std::string_view kDecideButton = "art.myContainer.decide_btn";

    SceneTutorialHost(GameScene& scene, Tutorial_pop& overlay) : scene_(scene), overlay_(overlay) {}

    rt::DisplayObject* control(TutorialControl which) override;
    bool isPlot(const rt::DisplayObject& tapped) const override;
    bool isWorkCard(const rt::DisplayObject& tapped) const override;
    void target_lighting(rt::DisplayObject& control) override;
    void lighting_stop() override;
    void tutorialViewing() override;
    void tutorialClose() override;
    void ForcedCallResult() override;

private:
    GameScene& scene_;
    Tutorial_pop& overlay_;
};

}  // namespace zelko
