/*
 * Builds the parts of one game screen on demand. Parts that call back into the scene are given the
 * shared hosts object, made at the first request for it; the others are default-built and take
 * nothing from the scene. The factory itself owns three things the parts lean on, the hosts, the
 * cock host and the menu's buying, so it must outlive the parts it made.
 */
#include "game/game_screen_parts.h"

#include <cstddef>

#include "app/main/main.h"
#include "data/state/savedata.h"
#include "field/container/field_container.h"
#include "field/objects/object_container.h"
#include "field/objects/slot_objects.h"
#include "field/sections/field_sections.h"
#include "people/population/population.h"
#include "ui/dialogs/complete/complete_pop.h"
#include "ui/dialogs/complete/extended_pop.h"
#include "ui/dialogs/info/help_pop.h"
#include "ui/dialogs/info/manual_pop.h"
#include "ui/dialogs/info/setting_pop.h"
#include "ui/dialogs/levelup/levelup_pop.h"
#include "ui/dialogs/missions/mission_pop.h"
#include "ui/dialogs/request/answer_dialog.h"
#include "ui/dialogs/request/talky_bubble.h"
#include "ui/dialogs/result/result_pop.h"
#include "ui/dialogs/tutorial/tutorial_overlay.h"
#include "ui/hud/buying/menu_buying.h"
#include "ui/hud/footer/footer_bar.h"
#include "ui/hud/header/header_bar.h"
#include "ui/hud/menu/build_menu.h"
#include "ui/hud/plan/daily_order_screen.h"
#include "ui/hud/status/status_pop.h"
#include "ui/hud/ticker/nichijo_ticker.h"

namespace zelko {

// The slots of the field show the build-slot kinds.
GameScreenParts::GameScreenParts(Main& main) : main_(main), cockHost_(main) { installSlotObjects(); }

// Defined here, where MenuBuying is a complete type; in the header, which only declares it, the
// unique_ptr could not delete it.
GameScreenParts::~GameScreenParts() = default;

// Makes the hosts at the first call and returns the same object afterwards. The argument counts
// only that first time: a second scene passed in would be ignored, and its parts would reach the
// first.
GameSceneHosts& GameScreenParts::hosts(GameScene& scene) {
    if (!hosts_) hosts_.emplace(scene);
    return *hosts_;
}

std::shared_ptr<GameField> GameScreenParts::createField(GameScene& scene) {
    GameSceneHosts& slots = hosts(scene);
    // The lambda keeps a reference to the hosts inside the optional; the address holds because
    // hosts_ is filled once and not reset while the factory lives.
    const auto made = makeFieldSections([&slots](rt::Clip& art) { return ObjectContainer::takePlace(art, slots); });
    FieldContainer::Sections sections;
    for (size_t i = 0; i < sections.size(); ++i) sections[i] = made.at(i);
    FieldPeopleMakers makers;
    // Captures this for cockHost_, so the factory must still be alive when the field makes its
    // layer. The save is looked up then, not now, and the inner lambda asks it for human() at each
    // call.
    makers.layer = [this](Main* main, int32_t cellSize, FieldSheet& sheet, TimeKeeper& keeper) {
        SAVEDATA& save = *main->_save;
        return std::make_shared<Population>(cellSize, sheet, keeper, [&save] { return save.human(); }, cockHost_);
    };
    return std::make_shared<FieldContainer>(std::move(sections), std::move(makers));
}

std::shared_ptr<Header> GameScreenParts::createHeader(GameScene& scene) {
    return std::make_shared<HeaderBar>(hosts(scene));
}

std::shared_ptr<Footer> GameScreenParts::createFooter(GameScene& scene) {
    return std::make_shared<FooterBar>(hosts(scene));
}

std::shared_ptr<NichijoMC> GameScreenParts::createTicker(GameScene&) { return std::make_shared<NichijoTicker>(); }

std::shared_ptr<Menu_pop> GameScreenParts::createMenu(GameScene& scene) {
    GameSceneHosts& h = hosts(scene);
    auto menu = std::make_shared<BuildMenu>(h);
    // The returned menu does not own its buying, so it is kept here; making a second menu would
    // destroy the first one's. The hosts are passed twice, once for each host role.
    buying_ = std::make_unique<MenuBuying>(*menu, h, h);
    return menu;
}

std::shared_ptr<Status_pop> GameScreenParts::createStatus(GameScene& scene) {
    return std::make_shared<StatusPop>(hosts(scene));
}

std::shared_ptr<DailyOrder> GameScreenParts::createDailyOrder(GameScene& scene) {
    return std::make_shared<DailyOrderScreen>(hosts(scene), main_);
}

std::shared_ptr<Result_pop> GameScreenParts::createResult(GameScene&) { return std::make_shared<ResultPop>(); }

std::shared_ptr<Mission_pop> GameScreenParts::createMissionList(GameScene&) { return std::make_shared<MissionPop>(); }

std::shared_ptr<Help_pop> GameScreenParts::createHelp(GameScene&) { return std::make_shared<HelpPop>(); }

std::shared_ptr<Manual_pop> GameScreenParts::createManual(GameScene&) { return std::make_shared<ManualPop>(); }

std::shared_ptr<Complete_pop> GameScreenParts::createComplete(GameScene&) { return std::make_shared<CompletePop>(); }

std::shared_ptr<Extended_pop> GameScreenParts::createExtended(GameScene&) { return std::make_shared<ExtendedPop>(); }

std::shared_ptr<TalkyMC> GameScreenParts::createTalky(GameScene&) { return std::make_shared<TalkyBubble>(); }

std::shared_ptr<SimpleDialog_pop> GameScreenParts::createSimpleDialog(GameScene&) {
    return std::make_shared<AnswerDialog>();
}

std::shared_ptr<Levelup_pop> GameScreenParts::createLevelup(GameScene&) { return std::make_shared<LevelupPop>(); }

std::shared_ptr<Setting_pop> GameScreenParts::createSetting(GameScene&) { return std::make_shared<SettingPop>(); }

std::shared_ptr<Tutorial_pop> GameScreenParts::createTutorial(GameScene&) { return std::make_shared<TutorialPop>(); }

}  // namespace zelko
