#pragma once
#include <cstdint>
#include <memory>

#include "ui/hud/buying/hold_repeat.h"
#include "ui/hud/buying/menu_purchases.h"
#include "ui/hud/buying/room_builder.h"
#include "ui/hud/menu/menu_actions.h"

namespace rt {
class DisplayObject;
}  // namespace rt

namespace zelko {

class BuildMenu;
class BuyingHost;
class MenuHost;

// The menu's actions: the hold-to-repeat buy and decrease buttons and the build
// confirmation. Sets itself as the menu's actions and takes itself off again
// when destroyed.
class MenuBuying final : public MenuActions {
public:
    MenuBuying(BuildMenu& menu, MenuHost& scene, BuyingHost& commands);
    ~MenuBuying();
    MenuBuying(const MenuBuying&) = delete;
    MenuBuying& operator=(const MenuBuying&) = delete;

    void press(Button button) override;
    void release(Button button) override;
    void leave(Button button) override;
    void play_loop() override;
    bool call_checkDialog() override { return builder_.call_checkDialog(); }
    void end() override;

    RoomBuilder& builder() { return builder_; }

private:
    static int64_t now();

    std::weak_ptr<rt::DisplayObject> menu_;
    MenuPurchases purchases_;
    RoomBuilder builder_;
    HoldRepeat hold_;
};

}  // namespace zelko
