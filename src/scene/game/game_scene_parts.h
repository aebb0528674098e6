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

// Makes the game screen's parts, each not yet set up; the scene places them under their
// instance names and sets them up. Every part is required but the tutorial overlay, which
// may be absent.
class GameSceneParts {
public:
    virtual ~GameSceneParts() = default;
    virtual std::shared_ptr<GameField> createField() = 0;
    virtual std::shared_ptr<Header> createHeader() = 0;
    virtual std::shared_ptr<Footer> createFooter() = 0;
    virtual std::shared_ptr<NichijoMC> createTicker() = 0;
    virtual std::shared_ptr<Menu_pop> createMenu() = 0;
    virtual std::shared_ptr<Status_pop> createStatus() = 0;
    virtual std::shared_ptr<DailyOrder> createDailyOrder() = 0;
    virtual std::shared_ptr<Result_pop> createResult() = 0;
    virtual std::shared_ptr<Mission_pop> createMissionList() = 0;
    virtual std::shared_ptr<Help_pop> createHelp() = 0;
    virtual std::shared_ptr<Manual_pop> createManual() = 0;
    virtual std::shared_ptr<Complete_pop> createComplete() = 0;
    virtual std::shared_ptr<Extended_pop> createExtended() = 0;
    virtual std::shared_ptr<TalkyMC> createTalky() = 0;
    virtual std::shared_ptr<SimpleDialog_pop> createSimpleDialog() = 0;
    virtual std::shared_ptr<Levelup_pop> createLevelup() = 0;
    virtual std::shared_ptr<Setting_pop> createSetting() = 0;
    virtual std::shared_ptr<Tutorial_pop> createTutorial() = 0;
};

}  // namespace zelko
