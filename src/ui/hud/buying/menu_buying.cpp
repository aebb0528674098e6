/*
 * Joins the menu's button events to the purchases: HoldRepeat decides when an action is due, and
 * MenuPurchases carries it out. Holding a button repeats only as long as play_loop() keeps being
 * called.
 */
#include "ui/hud/buying/menu_buying.h"

#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/time/clock.h"
#include "ui/hud/menu/build_menu.h"

namespace zelko {

MenuBuying::MenuBuying(BuildMenu& menu, MenuHost& scene, BuyingHost& commands)
    : menu_(menu.weak_from_this()), purchases_(menu, scene, commands), builder_(menu, scene, commands) {
    menu.setActions(this);
}

MenuBuying::~MenuBuying() {
    // The menu may already be gone, hence the weak pointer; the cast holds because the constructor
    // took it from a BuildMenu.
    if (auto menu = menu_.lock()) static_cast<BuildMenu&>(*menu).setActions(nullptr);
}

int64_t MenuBuying::now() { return static_cast<int64_t>(std::floor(rt::Runtime::current().clock().nowMs())); }

void MenuBuying::press(Button button) {
    hold_.press(button, now());
    purchases_.pressedLook(button, true);
}

void MenuBuying::release(Button button) {
    purchases_.pressedLook(button, false);
    // A hold past the tap limit yields nothing here, so its repeats are not followed by one action
    // more.
    if (auto tap = hold_.release(button, now())) purchases_.act(*tap, true);
}

void MenuBuying::leave(Button button) {
    purchases_.pressedLook(button, false);
    hold_.leave(button);
}

void MenuBuying::play_loop() {
    if (auto step = hold_.frame(now())) purchases_.act(step->button, step->sound);
}

void MenuBuying::end() {
    hold_.end();
    // Both looks are reset, whichever button was held.
    purchases_.pressedLook(Button::Buy, false);
    purchases_.pressedLook(Button::Dec, false);
}

}  // namespace zelko
