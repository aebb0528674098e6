/*
 * One flag gates the pay: toActive shows and arms the coin, a touch disarms it, has the field pay
 * and hides it, and toNonActive hides it without pay.
 */
#include "field/container/coin_mc.h"

#include "field/container/field_container.h"
#include "platform/assets/asset_library.h"
#include "platform/runtime/input.h"

namespace zelko {

CoinMC::CoinMC(FieldContainer& field) : container(field) {
    addChild(rt::AssetLibrary::instance().createClip("CoinMC"));
    mouseChildren = false;
    visible = false;
    rollOver_ = listen(rt::kRollOver, [this](rt::Event&) { _touch(); });
}

void CoinMC::toActive() {
    activeFlg = true;
    visible = true;
}

void CoinMC::toNonActive() {
    activeFlg = false;
    visible = false;
}

void CoinMC::_remove() { rollOver_.remove(); }

void CoinMC::_touch() {
    if (!activeFlg) return;
    // Cleared before the field is told, so another roll-over during the payout finds the coin
    // inactive.
    activeFlg = false;
    container.touchedCoin(*this);
    visible = false;
}

}  // namespace zelko
