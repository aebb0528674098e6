/*
 * Ties a card's number to a click listener and lets go of the listener when the card is removed.
 */
#include "ui/hud/plan/daily_card.h"

#include "app/main/main.h"
#include "platform/display/clip.h"
#include "platform/runtime/input.h"

namespace zelko {

void DailyCard::listenTaps(int32_t no, Main& main, std::function<void()> onTap) {
    myNo_ = no;
    main_ = &main;
    tap_ = clip_.listen(rt::kClick, [this, onTap = std::move(onTap)](rt::Event&) {
        main_->sound->clickSE();
        onTap();
    });
}

void DailyCard::_remove() {
    // The listener goes first, because its handler reads `main_`.
    tap_.remove();
    main_ = nullptr;
}

}  // namespace zelko
