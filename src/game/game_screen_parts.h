#pragma once
#include <memory>
#include <optional>

#include "game/game_scene_hosts.h"
#include "people/chicken/main_cock_host.h"
#include "scene/game/game_scene_parts.h"

namespace zelko {

class Main;
class MenuBuying;

// The game screen of the real parts: the bars, the ticker, the build menu with its buying and
// room building, the status dialog, the plan screen, every dialog, the tutorial overlay, and the
// field of the nine sections with the people manager, the population and the chicken. One
// factory serves one scene (see `GameSceneEntry::make`) and keeps, for as long as it lives,
// the hosts through which its parts reach that scene.
class GameScreenParts final : public GameSceneParts {
public:
    explicit GameScreenParts(Main& main);
    ~GameScreenParts() override;

    std::shared_ptr<GameField> createField(GameScene& scene) override;
    std::shared_ptr<Header> createHeader(GameScene& scene) override;
    std::shared_ptr<Footer> createFooter(GameScene& scene) override;
    std::shared_ptr<NichijoMC> createTicker(GameScene& scene) override;
    std::shared_ptr<Menu_pop> createMenu(GameScene& scene) override;
    std::shared_ptr<Status_pop> createStatus(GameScene& scene) override;
    std::shared_ptr<DailyOrder> createDailyOrder(GameScene& scene) override;
    std::shared_ptr<Result_pop> createResult(GameScene& scene) override;
    std::shared_ptr<Mission_pop> createMissionList(GameScene& scene) override;
    std::shared_ptr<Help_pop> createHelp(GameScene& scene) override;
    std::shared_ptr<Manual_pop> createManual(GameScene& scene) override;
    std::shared_ptr<Complete_pop> createComplete(GameScene& scene) override;
    std::shared_ptr<Extended_pop> createExtended(GameScene& scene) override;
    std::shared_ptr<TalkyMC> createTalky(GameScene& scene) override;
    std::shared_ptr<SimpleDialog_pop> createSimpleDialog(GameScene& scene) override;
    std::shared_ptr<Levelup_pop> createLevelup(GameScene& scene) override;
    std::shared_ptr<Setting_pop> createSetting(GameScene& scene) override;
    std::shared_ptr<Tutorial_pop> createTutorial(GameScene& scene) override;

private:
    GameSceneHosts& hosts(GameScene& scene);

    Main& main_;
    MainCockHost cockHost_;
    std::optional<GameSceneHosts> hosts_;
    std::unique_ptr<MenuBuying> buying_;
};

}  // namespace zelko
