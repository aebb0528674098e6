#pragma once
#include <cstdint>

#include "ui/hud/menu/menu_actions.h"

namespace rt {
class Clip;
}  // namespace rt

namespace zelko {

class BuildMenu;
class BuyingHost;
class MenuHost;

// What the detail box's buy and decrease buttons do in the menu's mode: take in
// a prisoner, hire a guard or train a course, and at night remove a prisoner or
// a guard. Locks and the guard limit are checked here, the changes are the
// scene's; each change refreshes the detail and the list, marks the menu for
// its next save and plays its effect. Sounds play only when asked (a tap and
// the first repeat of a hold).
class MenuPurchases {
public:
    static constexpr int32_t kGuardLimit = 99;
    // The tutorial's intake step ends with the purchase that reaches this many
    // prisoners.
    static constexpr int32_t kTutorialPrisoners = 5;
    static constexpr int kAuraEndFrame = 21;
    static constexpr int kGradeUpEndFrame = 17;

    // Binds the buttons' inner parts and ends the aura and the grade-up effect on
    // their last frames.
    MenuPurchases(BuildMenu& menu, MenuHost& scene, BuyingHost& commands);

    void act(MenuActions::Button button, bool sound);
    void buy(bool sound);
    void decrease(bool sound);
    // "upSound" and the aura of the tile tapped last.
    void onEffectAura();
    // The button's pressed look: its inner part on frame 2 while down.
    void pressedLook(MenuActions::Button button, bool down);

private:
    void hireGuard(int32_t kind, bool sound);
    void takePrisoner(int32_t kind, bool sound);
    void train(int32_t course);
    void refresh();
    void se(bool sound, const char* name);
    bool tutorialAtBuy() const;

    BuildMenu& menu_;
    MenuHost& scene_;
    BuyingHost& commands_;
    rt::Clip& buy_btn;
    rt::Clip& buyIn_;
    rt::Clip& decIn_;
};

}  // namespace zelko
