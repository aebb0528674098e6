/*
 * Switches between the title and the game behind a loading curtain. A switch removes the old
 * scene, builds the next, lays the curtain over it and registers a per-frame check. While the gate
 * finds the frame rate healthy, that check runs the scene's initialisation steps, then asks it to
 * start, and at last hides the curtain and unregisters itself. `_initTgScene` points to the scene
 * while steps remain and is null once they are done.
 */
#include "app/main/main.h"

#include "app/scenes/title_scene.h"
#include "data/store/my_file_object.h"
#include "platform/base/game_error.h"
#include "platform/base/int32.h"
#include "platform/base/trace.h"
#include "platform/runtime/runtime.h"

namespace zelko {

void Main::toTitle(bool) {
    fps = rt::toInt32(runtime_.frameRate());
    sceneDel();
    titleScene = std::make_unique<TitleScene>(*this);
    showScene(*titleScene);
}

void Main::toGame(int32_t) {
    if (myMovie->movie_url().empty()) myMovie->_get_movie_url(domain, appID);
    fps = rt::toInt32(runtime_.frameRate());
    sceneDel();
    if (!gameSceneFactory) throw rt::GameError("Main: no game scene to switch to");
    gameScene = gameSceneFactory(*this);
    showScene(*gameScene);
}

void Main::showScene(Scene& scene) {
    addChild(scene.view().ptr());
    gate.fps = fps;
    gate.startWindow(runtime_.clock().monotonicMs());
    // Comes after the scene was added, so that the curtain lies on top of it.
    toLoading();
    // A switch made while the gate still runs keeps the present listener; a second one would count
    // every frame twice.
    if (!gateSub_.active())
        gateSub_ = runtime_.frames().listen(rt::kEnterFrame, [this](rt::Event&) { fpsCheckVer2(); });
    blackObiDisplay();
    _initTgScene = &scene;
}

// Clears the raw pointer first, because the scene it may point to is destroyed below.
void Main::sceneDel() {
    _initTgScene = nullptr;
    if (titleScene) {
        titleScene->_remove();
        titleScene->view().removeFromParent();
        titleScene.reset();
    }
    if (gameScene) {
        gameScene->_remove();
        gameScene->view().removeFromParent();
        gameScene.reset();
    }
    sound->seStop();
    closeFullScreenOverlays();
}

void Main::toLoading() {
    addChild(loading);
    loading->x = loading->y = -100;
    loading->visible = true;
    if (auto* in = loading->findAs<rt::Clip>("_in")) in->gotoAndPlay(1);
    ad_fotter->_stop();
    // 98 has no music, so this silences the old scene's music until the new scene sets its own.
    sound->setMainSound(98);
}

void Main::curtainDown() {
    loading->visible = false;
    loading->x = 3000;
    if (auto* in = loading->findAs<rt::Clip>("_in")) in->stop();
}

void Main::fpsCheckVer2() {
    if (_isInterAdPlaying) return;
    int64_t now = runtime_.clock().monotonicMs();
    // At 24 fps the threshold is 24 / 2 * 0.7 = 8.4, so the ninth frame of a window brings the
    // first verdict. Slow windows leave the curtain up and run no step.
    switch (gate.count(now)) {
        case LoadingGate::Verdict::Counting: return;
        case LoadingGate::Verdict::Slow: return;
        case LoadingGate::Verdict::SixthSlow: runtime_.device().quality = "low"; return;
        case LoadingGate::Verdict::Healthy: break;
    }
    if (!_initStart()) {
        // Steps remain: the next one waits for a fresh window, nine frames at 24 fps.
        gate.startWindow(now);
        return;
    }
    if (_sceneStart()) {
        curtainDown();
        INIT_STEP = 0;
        gateSub_.remove();
    }
}

// Returns true once no step is left. A scene with steps 1 and 2 returns false for step 3, and its
// start follows in that same frame. A step that throws is traced and counts as the end of the
// steps, so the scene is still started.
bool Main::_initStart() {
    ++INIT_STEP;
    if (_initTgScene) {
        bool ran = false;
        try {
            ran = _initTgScene->_init(INIT_STEP);
        } catch (const std::exception& e) {
            rt::trace(std::string("Main: initialisation step ") + std::to_string(INIT_STEP) + " failed: " + e.what());
        }
        if (!ran) _initTgScene = nullptr;
    }
    return _initTgScene == nullptr;
}

bool Main::_sceneStart() {
    videoRewards->inter_check_flg = 1;
    if (titleScene) {
        // Push set-up takes the place of `ad_zengamen` at this start. The flag is tested before it
        // is raised, so a start that finds it above 0 skips `ad_zengamen`.
        if (storedInt("pushFlg") == 0) localPushInit();
        else if (infoDialogFlg == 0) ad_zengamen->_start();
        infoDialogFlg += 2;
        if (storedInt("install") == 0) services_.myDB()._install(domain, appName, *so, isIOS() ? 1 : 2);
        return titleScene->_start();
    }
    if (gameScene) {
        ++infoDialogFlg;
        return gameScene->_start();
    }
    return false;
}

void Main::localPushInit() {
    if (isIOS()) {
        push_ = services_.createQmPushIOS(push_app_id, push_client_id, push_domain, *so);
        push_->_regist();
    }
    // Stored on every platform, though registration is for iOS alone, so that the title's next
    // start does not come back here.
    storeInt("pushFlg", 1);
    setPushNg(0);
    flush("pushFlg");
}

}  // namespace zelko
