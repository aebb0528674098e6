/*
 * Lets the chicken wander in its pen. A tap or a half hour starts `randomWalk`, which plans a
 * route and sets a timer that calls it again, so the walk keeps itself going. `randomwalk` stays
 * true from the first planned walk until `toFreeze` clears it, and meanwhile taps and half hours
 * start nothing new.
 */
#include "people/chicken/cock.h"

#include <algorithm>
#include <cmath>

#include "app/util/my_util.h"
#include "field/grid/field_sheet.h"
#include "people/chicken/cock_host.h"
#include "people/services/human_mediator.h"
#include "platform/assets/asset_library.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"

namespace zelko {

Cock::Cock(CockHost& mainRef, FieldSheet& sheet, int32_t cellSize, std::string myname)
    : CharacterBase<Human>(sheet, cellSize, std::move(myname)),
      main(mainRef),
      art_(rt::AssetLibrary::instance().createClip("Cock")) {
    art_->name = "art";
    art_->stop();
    addChild(art_);
    stop();
    // Unlike the people, the chicken answers taps; its drawing counts as itself.
    mouseEnabled = true;
    mouseChildren = false;
    tap_ = listen(rt::kClick, [this](rt::Event& e) { onClickChicken(e); });
}

void Cock::_saveFirstPosition() {
    // With x = 75, a width of 40 and 30-point cells, 55 / 30 floors to column 1.
    standard_p = {static_cast<int32_t>(std::floor((x - width() / 2) / cell_size)),
                  static_cast<int32_t>(std::floor((y - height() / 2) / cell_size))};
}

void Cock::onClickChicken(rt::Event& e) {
    auto* touch = dynamic_cast<rt::TouchEvent*>(&e);
    if (!touch || !main.isTap(*touch)) return;
    // The sound comes before the test, so a tap clucks even during a walk.
    main.cockSE();
    if (!randomwalk) randomWalk();
}

void Cock::onHalfHour() {
    if (!randomwalk) randomWalk();
}

void Cock::randomWalk() {
    if (deleteFlg) return;
    if (_myMediator && _myMediator->getFps() < kMinFps) {
        // `randomwalk` is left as it was, so a chicken not yet walking can still be started by a
        // tap.
        restartTimer(main.chudanFlg() == 1 ? kSuspendedRetryMs : kRetryMs);
        return;
    }
    interval = MyUtil::xGetRandom(kMinPeriodMs, kMaxPeriodMs);
    if (!myAStar || mapUpdateFlg) setMapNode();
    // On a grid 20 columns wide the pen's right edge 26 becomes 19, keeping the target inside the
    // map.
    auto column = [&](int32_t c) { return std::clamp(c, 0, myFieldSheet.getFieldWidth() - 1); };
    auto row = [&](int32_t r) { return std::clamp(r, 0, myFieldSheet.getFieldHeight() - 1); };
    const int32_t tx = MyUtil::xGetRandom(column(kPenLeft), column(kPenRight));
    const int32_t ty = MyUtil::xGetRandom(row(kPenTop), row(kPenBottom));
    if (myAStar) myAStar->gotoRoute(tx, ty);
    restartTimer(interval);
    randomwalk = true;
}

void Cock::restartTimer(int32_t ms) {
    id = std::make_unique<rt::Timer>(rt::Runtime::current().timers(), ms);
    id->onTimer = [this] { randomWalk(); };
    id->start();
}

}  // namespace zelko
