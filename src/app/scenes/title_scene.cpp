/*
 * Runs the title from its opening clip to the tap that leads to the game. The constructor ties
 * frame scripts, taps and a per-frame check to the art, and `_start` then plays the opening. The
 * opening stops at its pauses until a tap moves it on; the per-frame check notices its last frame,
 * hides it and brings up the prompt. `_remove` drops the tutorial and the listeners, which call
 * into this object.
 */
#include "app/scenes/title_scene.h"

#include "app/scenes/aux_clips.h"
#include "app/scenes/opening_tutorial.h"
#include "app/scenes/title_host.h"
#include "app/sound/main_sound.h"
#include "app/util/my_util.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"

namespace zelko {

namespace {
void ignoreTaps(rt::Clip& c) {
    c.mouseEnabled = false;
    c.mouseChildren = false;
}
}  // namespace

TitleScene::TitleScene(TitleHost& host) : main(host), clip(rt::AssetLibrary::instance().createClip("TitleScene")) {
    clip->name = "title";
    // Kept with the other listeners, so helper clips placed later are handled until `_remove`.
    listeners_.push_back(attachAuxClips(*clip));
    movie = &part("openning");
    movie->stop();
    movie->addFrameScript(kFirstEffectFrame, [this] { e1SE(); });
    movie->addFrameScript(kFirstPause, [this] { movie->stop(); });
    movie->addFrameScript(kSecondEffectFrame, [this] { e2SE(); });
    movie->addFrameScript(kSecondPause, [this] { movie->stop(); });

    ignoreTaps(part("_logo"));
    listeners_.push_back(part("titleMovie").listen(rt::kClick, [this](rt::Event&) { gameStart(); }));
    listeners_.push_back(rt::Runtime::current().frames().listen(rt::kEnterFrame, [this](rt::Event&) { frameLoop(); }));
    listeners_.push_back(movie->listen(rt::kClick, [this](rt::Event&) { openingTap(); }));
    listeners_.push_back(part("policy_btn").listen(rt::kClick, [this](rt::Event&) {
        MyUtil::webOpen(main.privacyPageUrl());
    }));
    ignoreTaps(part("tap_start"));

    tutorial_pop = main.createOpeningTutorial();
    if (tutorial_pop) {
        clip->addChild(tutorial_pop->view().ptr());
        tutorial_pop->view().visible = false;
    }
}

TitleScene::~TitleScene() = default;

// Throws when the art lacks the clip, so callers can use the reference unchecked and missing art
// shows up at construction for the parts wired there.
rt::Clip& TitleScene::part(const char* name) const {
    auto* c = clip->findAs<rt::Clip>(name);
    if (!c) throw rt::GameError(std::string("TitleScene: the art has no clip \"") + name + "\"");
    return *c;
}

bool TitleScene::_start() {
    main.sounds().setMainSound(MainSound::SOUND_NO_TITLE);
    movie->gotoAndPlay(1);
    auto& prompt = part("tap_start");
    prompt.stop();
    prompt.visible = false;
    return true;
}

void TitleScene::_remove() {
    if (tutorial_pop) {
        tutorial_pop->_remove();
        tutorial_pop->view().removeFromParent();
        tutorial_pop.reset();
    }
    listeners_.clear();
}

void TitleScene::e1SE() { main.sounds().e1SE(); }
void TitleScene::e2SE() { main.sounds().e2SE(); }
// The entry object's switch removes and destroys this scene before it returns, so nothing may
// touch its members after this call.
void TitleScene::gameStart() { main.toGame(); }

void TitleScene::frameLoop() {
    // `finishOpening` hides the movie, so the visibility test makes it run once for an opening.
    if (movie->visible && movie->currentFrame() == movie->totalFrames()) finishOpening();
    beforeCF = movie->currentFrame();
}

void TitleScene::finishOpening() {
    movie->visible = false;
    movie->stop();
    // The prompt appears whether or not tutorial pages are due.
    if (tutorial_pop && tutorial_pop->setMasta("OP")) tutorial_pop->run();
    auto& prompt = part("tap_start");
    prompt.visible = true;
    prompt.play();
}

// A tap counts only when the movie stands on the frame recorded by the last `frameLoop`, which is
// how a pause is told from playing. At the first pause both are 31: the tap steps to 32, where the
// second effect sounds, and the clip plays on to 61.
void TitleScene::openingTap() {
    if (movie->currentFrame() == movie->totalFrames()) return;
    if (movie->currentFrame() != beforeCF) return;
    movie->nextFrame();
    movie->play();
    main.sounds().clickSE();
}

}  // namespace zelko
