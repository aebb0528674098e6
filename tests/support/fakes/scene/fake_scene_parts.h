/*
 * Makes one fake for each screen part up front and returns the stored one when the scene asks, so
 * a test can inspect the very object the scene works with. The parts write to a single log, which
 * gives one sequence of calls across the whole screen. A real result dialog has to be set before
 * the scene asks for its parts, since the choice is made at that request. Attaching the popups to
 * the scene and hiding them is a separate step, left to the test.
 */
#pragma once
#include <memory>

#include "scene/game/game_scene_parts.h"
#include "support/fakes/dialogs/fake_dialogs.h"
#include "support/fakes/dialogs/fake_tutorial.h"
#include "support/fakes/hud/fake_daily_order.h"
#include "support/fakes/hud/fake_footer.h"
#include "support/fakes/hud/fake_header.h"
#include "support/fakes/hud/fake_menu.h"
#include "support/fakes/hud/fake_nichijo.h"
#include "support/fakes/hud/fake_status.h"
#include "support/fakes/scene/fake_game_field.h"

namespace zelko::testing {

// The game screen's parts as recording fakes on one log, made once and handed out as they
// are asked for. Without `withTutorial` the screen has no tutorial overlay.
class FakeSceneParts final : public GameSceneParts {
public:
    // The fields with initialisers below are built before this body runs, so the tutorial is the
    // last fake made. Inside the body, log means the parameter, which refers to the same log as
    // the field.
    explicit FakeSceneParts(CallLog& log, bool withTutorial = true) : log(log) {
        if (withTutorial) tutorial = std::make_shared<FakeTutorial>(log);
    }

    // As in the methods below, the scene is ignored and a repeated request returns the same object
    // instead of a new one.
    std::shared_ptr<GameField> createField(GameScene&) override { return field; }
    std::shared_ptr<Header> createHeader(GameScene&) override { return header; }
    std::shared_ptr<Footer> createFooter(GameScene&) override { return footer; }
    std::shared_ptr<NichijoMC> createTicker(GameScene&) override { return ticker; }
    std::shared_ptr<Menu_pop> createMenu(GameScene&) override { return menu; }
    std::shared_ptr<Status_pop> createStatus(GameScene&) override { return status; }
    std::shared_ptr<DailyOrder> createDailyOrder(GameScene&) override { return plan; }
    // The choice is made on each call. With a real dialog set, the fake one still exists but is
    // not handed to the scene.
    std::shared_ptr<Result_pop> createResult(GameScene&) override { return realResult ? realResult : result; }
    std::shared_ptr<Mission_pop> createMissionList(GameScene&) override { return missions; }
    std::shared_ptr<Help_pop> createHelp(GameScene&) override { return help; }
    std::shared_ptr<Manual_pop> createManual(GameScene&) override { return manual; }
    std::shared_ptr<Complete_pop> createComplete(GameScene&) override { return complete; }
    std::shared_ptr<Extended_pop> createExtended(GameScene&) override { return extended; }
    std::shared_ptr<TalkyMC> createTalky(GameScene&) override { return talky; }
    std::shared_ptr<SimpleDialog_pop> createSimpleDialog(GameScene&) override { return simpleDialog; }
    std::shared_ptr<Levelup_pop> createLevelup(GameScene&) override { return levelup; }
    std::shared_ptr<Setting_pop> createSetting(GameScene&) override { return setting; }
    // Null when the parts were made without a tutorial.
    std::shared_ptr<Tutorial_pop> createTutorial(GameScene&) override { return tutorial; }

    // The real popups make the scene their holder and hide themselves in their set-up; the
    // fakes leave it to this.
    void holdBy(ThreadCapture& scene) {
        // Each get() returns a different pointer type, and a braced list in a range-for needs a
        // single one, hence the casts. The field, header, ticker and tutorial are not in the list,
        // nor is realResult: the fake result is captured even when a real one takes its place.
        for (IThreadObject* p : {static_cast<IThreadObject*>(footer.get()), static_cast<IThreadObject*>(menu.get()),
                                 static_cast<IThreadObject*>(status.get()), static_cast<IThreadObject*>(plan.get()),
                                 static_cast<IThreadObject*>(result.get()), static_cast<IThreadObject*>(missions.get()),
                                 static_cast<IThreadObject*>(help.get()), static_cast<IThreadObject*>(manual.get()),
                                 static_cast<IThreadObject*>(complete.get()), static_cast<IThreadObject*>(extended.get()),
                                 static_cast<IThreadObject*>(talky.get()), static_cast<IThreadObject*>(simpleDialog.get()),
                                 static_cast<IThreadObject*>(levelup.get()), static_cast<IThreadObject*>(setting.get())})
        {
            p->myCapture(&scene);
            // Set after the capture, so the popup ends up hidden whatever myCapture does to it.
            p->visible = false;
        }
    }

    // Has to stay above the fakes: members are initialised in order of declaration, and the
    // initialisers below pass this reference on.
    CallLog& log;
    std::shared_ptr<FakeGameField> field = std::make_shared<FakeGameField>(log);
    std::shared_ptr<FakeHeader> header = std::make_shared<FakeHeader>(log);
    std::shared_ptr<FakeFooter> footer = std::make_shared<FakeFooter>(log);
    std::shared_ptr<FakeNichijo> ticker = std::make_shared<FakeNichijo>(log);
    std::shared_ptr<FakeMenu> menu = std::make_shared<FakeMenu>(log);
    std::shared_ptr<FakeStatus> status = std::make_shared<FakeStatus>(log);
    std::shared_ptr<FakeDailyOrder> plan = std::make_shared<FakeDailyOrder>(log);
    std::shared_ptr<FakeResult> result = std::make_shared<FakeResult>(log);
    std::shared_ptr<FakeMissionList> missions = std::make_shared<FakeMissionList>(log);
    std::shared_ptr<FakeHelp> help = std::make_shared<FakeHelp>(log);
    std::shared_ptr<FakeManual> manual = std::make_shared<FakeManual>(log);
    std::shared_ptr<FakeComplete> complete = std::make_shared<FakeComplete>(log);
    std::shared_ptr<FakeExtended> extended = std::make_shared<FakeExtended>(log);
    std::shared_ptr<FakeTalky> talky = std::make_shared<FakeTalky>(log);
    std::shared_ptr<FakeSimpleDialog> simpleDialog = std::make_shared<FakeSimpleDialog>(log);
    std::shared_ptr<FakeLevelup> levelup = std::make_shared<FakeLevelup>(log);
    std::shared_ptr<FakeSetting> setting = std::make_shared<FakeSetting>(log);
    // Has no initialiser, so it is null unless the constructor fills it; a test must check before
    // using it if it turned the tutorial off.
    std::shared_ptr<FakeTutorial> tutorial;
    // A real result dialog in place of the fake one, when set before the scene is made.
    std::shared_ptr<Result_pop> realResult;
};

}  // namespace zelko::testing
