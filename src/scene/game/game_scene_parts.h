#pragma once
#include <memory>

#include "scene/game/game_field.h"
#include "ui/dialogs/services/complete_pop.h"
#include "ui/dialogs/services/extended_pop.h"
#include "ui/dialogs/services/help_pop.h"
#include "ui/dialogs/services/levelup_pop.h"
#include "ui/dialogs/services/manual_pop.h"
#include "ui/dialogs/services/mission_pop.h"
#include "ui/dialogs/services/result_pop.h"
#include "ui/dialogs/services/setting_pop.h"
#include "ui/dialogs/services/simple_dialog_pop.h"
#include "ui/dialogs/services/talky_mc.h"
#include "ui/dialogs/services/tutorial_pop.h"
#include "ui/hud/services/daily_order.h"
#include "ui/hud/services/footer.h"
#include "ui/hud/services/header.h"
#include "ui/hud/services/menu_pop.h"
#include "ui/hud/services/nichijo_mc.h"
#include "ui/hud/services/status_pop.h"

namespace zelko {

class GameScene;

// Makes the game screen's parts, each not yet set up, for the scene that is being built; the
// scene places them under their instance names and sets them up. A part may keep the scene
// for its host, but must not call it before its set-up. Every part is required but the
// tutorial overlay, which may be absent.
class GameSceneParts {
public:
    virtual ~GameSceneParts() = default;
    virtual std::shared_ptr<GameField> createField(GameScene& scene) = 0;
    virtual std::shared_ptr<Header> createHeader(GameScene& scene) = 0;
    virtual std::shared_ptr<Footer> createFooter(GameScene& scene) = 0;
    virtual std::shared_ptr<NichijoMC> createTicker(GameScene& scene) = 0;
    virtual std::shared_ptr<Menu_pop> createMenu(GameScene& scene) = 0;
    virtual std::shared_ptr<Status_pop> createStatus(GameScene& scene) = 0;
    virtual std::shared_ptr<DailyOrder> createDailyOrder(GameScene& scene) = 0;
    virtual std::shared_ptr<Result_pop> createResult(GameScene& scene) = 0;
    virtual std::shared_ptr<Mission_pop> createMissionList(GameScene& scene) = 0;
    virtual std::shared_ptr<Help_pop> createHelp(GameScene& scene) = 0;
    virtual std::shared_ptr<Manual_pop> createManual(GameScene& scene) = 0;
    virtual std::shared_ptr<Complete_pop> createComplete(GameScene& scene) = 0;
    virtual std::shared_ptr<Extended_pop> createExtended(GameScene& scene) = 0;
    virtual std::shared_ptr<TalkyMC> createTalky(GameScene& scene) = 0;
    virtual std::shared_ptr<SimpleDialog_pop> createSimpleDialog(GameScene& scene) = 0;
    virtual std::shared_ptr<Levelup_pop> createLevelup(GameScene& scene) = 0;
    virtual std::shared_ptr<Setting_pop> createSetting(GameScene& scene) = 0;
    virtual std::shared_ptr<Tutorial_pop> createTutorial(GameScene& scene) = 0;
};

}  // namespace zelko
