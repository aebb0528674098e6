/*
 * Turns one due button action into one change, chosen by the menu's mode. Each branch tests its
 * lock or limit, has the scene make the change, then plays effects and redraws through refresh();
 * a refusal returns before that. While the tutorial points at the buy button, a successful hiring,
 * or an intake that brings the prisoners to the required count, also finalizes the menu.
 */
#include "ui/hud/buying/menu_purchases.h"

#include "data/state/savedata.h"
#include "data/unlocks/unlock_status_manager.h"
#include "platform/display/clip.h"
#include "app/ui/art_child.h"
#include "ui/dialogs/services/tutorial_pop.h"
#include "ui/hud/buying/buying_host.h"
#include "ui/hud/buying/clip_play.h"
#include "ui/hud/menu/build_menu.h"
#include "ui/hud/menu/menu_host.h"

namespace zelko {

MenuPurchases::MenuPurchases(BuildMenu& menu, MenuHost& scene, BuyingHost& commands)
    : menu_(menu),
      scene_(scene),
      commands_(commands),
      buy_btn(artChild<rt::Clip>(menu, "art.detailBox.buy_btn")),
      buyIn_(artChild<rt::Clip>(buy_btn, "_in")),
      decIn_(artChild<rt::Clip>(menu, "art.detailBox.dec_btn._in")) {
    for (int32_t no = 1; no <= 6; ++no) {
        // The frame scripts capture the clip or the panel and not `this`, so they do not depend on
        // this object's lifetime.
        rt::Clip* aura = &menu.peopleTile(no)._aura;
        aura->addFrameScript(kAuraEndFrame, [aura] { hideStopped(*aura); });
    }
    SkillPanel* panel = &menu.skillPanel();
    panel->upperEffect.addFrameScript(kGradeUpEndFrame, [panel] {
        hideStopped(panel->upperEffect);
        for (rt::Clip* light : panel->lights) light->stop();
    });
}

void MenuPurchases::act(MenuActions::Button button, bool sound) {
    if (button == MenuActions::Button::Buy)
        buy(sound);
    else
        decrease(sound);
}

void MenuPurchases::buy(bool sound) {
    const int32_t n = menu_.selectNo();
    switch (menu_.mode()) {
        case MenuMode::Kanshu: hireGuard(n, sound); break;
        case MenuMode::Shujin: takePrisoner(n, sound); break;
        case MenuMode::Skill: train(n); break;
        default: break;
    }
}

void MenuPurchases::hireGuard(int32_t n, bool sound) {
    // The kind number doubles as its unlock level: with a limit of 3, kinds 1 to 3 can be hired
    // and 4 is refused. Holding 98 guards allows one more, 99 does not.
    if (n > UnlockStatusManager::getInstance().getLimitLv(UnlockStatusManager::KEY_Jailer) ||
        scene_.saveData().haveKanshu(n) >= kGuardLimit) {
        se(sound, "cancelSound");
        return;
    }
    se(sound, "openSound");
    commands_.pushAddKanshu(n, sound);
    refresh();
    if (tutorialAtBuy()) menu_.finalize();
}

void MenuPurchases::takePrisoner(int32_t n, bool sound) {
    // The order of the two tests matters: pushBuyPrisoner() makes the purchase as it answers, so a
    // locked kind has to be turned away before it is called.
    if (n > UnlockStatusManager::getInstance().getLimitLv(UnlockStatusManager::KEY_PRISON) ||
        !commands_.pushBuyPrisoner(n, sound)) {
        se(sound, "cancelSound");
        return;
    }
    se(sound, "openSound");
    onEffectAura();
    refresh();
    // The overlay answers true without moving on until the prison holds enough
    // prisoners.
    if (tutorialAtBuy() && scene_.saveData().human() >= kTutorialPrisoners) menu_.finalize();
}

void MenuPurchases::train(int32_t n) {
    // Level and money are checked inside the command, and a refusal leaves the panel and its
    // lights untouched.
    if (!commands_.pushSkillLvUP(n)) return;
    SkillPanel& panel = menu_.skillPanel();
    showPlayed(panel.upperEffect);
    for (rt::Clip* light : panel.lights) showPlayed(*light);
    refresh();
}

void MenuPurchases::decrease(bool sound) {
    const bool guards = menu_.isKanshuMode();
    // By day, or in a mode without people, the button does nothing and stays silent; the refusal
    // sound is kept for a guard kind with none held.
    if ((!guards && !menu_.isShujinMode()) || !commands_.isNight()) return;
    const int32_t n = menu_.selectNo();
    if (guards) {
        if (scene_.saveData().haveKanshu(n) < 1) {
            se(sound, "cancelSound");
            return;
        }
        se(sound, "openSound");
        commands_.pushDecKanshu(n);
    } else {
        // None held is no refusal: the sound plays and the count stays 0.
        se(sound, "openSound");
        commands_.pushDecPrisoner(n);
    }
    refresh();
}

void MenuPurchases::onEffectAura() {
    scene_.playSE("upSound");
    // Tiles count from 1, so a number below 1 means there is no tile to light; the sound has
    // played by then.
    if (menu_.touchNo() < 1) return;
    showPlayed(menu_.peopleTile(menu_.touchNo())._aura);
}

void MenuPurchases::pressedLook(MenuActions::Button button, bool down) {
    (button == MenuActions::Button::Buy ? buyIn_ : decIn_).gotoAndStop(down ? 2 : 1);
}

void MenuPurchases::refresh() {
    menu_.loadData();
    menu_.reloadList();
    menu_.setChanged();
}

void MenuPurchases::se(bool sound, const char* name) {
    if (sound) scene_.playSE(name);
}

bool MenuPurchases::tutorialAtBuy() const {
    // False without a tutorial or with a hidden one, so ordinary purchases leave the menu open for
    // the next.
    Tutorial_pop* tutorial = scene_.tutorial_pop();
    return tutorial && tutorial->visible && tutorial->checkTarget(&buy_btn);
}

}  // namespace zelko
