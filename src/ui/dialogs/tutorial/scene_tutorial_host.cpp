/*
 * Turns the tutorial's control names into live display objects and passes its notices on to the
 * game scene. Lookups are made afresh on each call and nothing is cached, so a rebuilt bar or menu
 * is picked up by the next one. The scene and the overlay are held by reference and must outlive
 * this host.
 */
#include "ui/dialogs/tutorial/scene_tutorial_host.h"

#include "field/objects/object_container.h"
#include "scene/game/game_scene.h"

namespace zelko {
namespace {

// A part that does not exist yet gives null instead of a lookup, which the overlay takes as "no
// control to wait for".
template <class Part>
rt::DisplayObject* under(const std::shared_ptr<Part>& part, std::string_view path) {
    return part ? part->template findAs<rt::DisplayObject>(path) : nullptr;
}

}  // namespace

rt::DisplayObject* SceneTutorialHost::control(TutorialControl which) {
    switch (which) {
        case TutorialControl::None: return nullptr;
        case TutorialControl::BuildButton: return under(scene_._footer, kBuildButton);
        case TutorialControl::PrisonerButton: return under(scene_._footer, kPrisonerButton);
        case TutorialControl::GuardButton: return under(scene_._footer, kGuardButton);
        case TutorialControl::FirstRoomCard: return under(scene_.menu_pop, kFirstRoomCard);
        case TutorialControl::FirstPersonCard: return under(scene_.menu_pop, kFirstPersonCard);
        case TutorialControl::BuyButton: return under(scene_.menu_pop, kBuyButton);
        case TutorialControl::StressGauge: return under(scene_._header, kStressGauge);
        case TutorialControl::StandbyButton: return scene_.standbyMC;
        case TutorialControl::FirstFood: return under(scene_.daily_order, kFirstFood);
        case TutorialControl::FirstWork: return under(scene_.daily_order, kFirstWork);
        case TutorialControl::DecideButton: return under(scene_.daily_order, kDecideButton);
    }
    // Reached by a value outside the enumeration; with no default case, a compiler can warn about
    // a newly added control.
    return nullptr;
}

bool SceneTutorialHost::isPlot(const rt::DisplayObject& tapped) const {
    return dynamic_cast<const ObjectContainer*>(&tapped) != nullptr;
}

bool SceneTutorialHost::isWorkCard(const rt::DisplayObject& tapped) const {
    const rt::DisplayObject* cards = under(scene_.daily_order, kWorkCards);
    // The card must be a direct child of the card clip and its name must start with "work":
    // "work1" passes, "homework1" or a clip nested inside a card does not.
    return cards && tapped.parent() == cards && tapped.name.rfind("work", 0) == 0;
}

void SceneTutorialHost::target_lighting(rt::DisplayObject& control) { scene_.target_lighting(control); }
void SceneTutorialHost::lighting_stop() { scene_.lighting_stop(); }
void SceneTutorialHost::tutorialViewing() { scene_.tutorialViewing(overlay_); }
void SceneTutorialHost::tutorialClose() { scene_.tutorialClose(overlay_); }
void SceneTutorialHost::ForcedCallResult() { scene_.ForcedCallResult(); }

}  // namespace zelko
