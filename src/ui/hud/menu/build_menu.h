#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/events/event_dispatcher.h"
#include "platform/time/tweens.h"
#include "ui/hud/menu/guard_panel.h"
#include "ui/hud/menu/menu_actions.h"
#include "ui/hud/menu/menu_mode.h"
#include "ui/hud/menu/menu_tiles.h"
#include "ui/hud/menu/page_slide.h"
#include "ui/hud/menu/prisoner_panel.h"
#include "ui/hud/menu/room_panel.h"
#include "ui/hud/menu/skill_panel.h"
#include "ui/hud/services/menu_pop.h"

namespace rt {
class Clip;
class DisplayObject;
}  // namespace rt

namespace zelko {

class MenuHost;

// The game screen's shop and build menu, opened from the bottom bar in one of four modes:
// prisoner intake, room building, guard hiring and training. Each mode lists its items on one
// or two pages of tiles; a tile opens the detail box with the item's figures. Opening plays
// the backdrop, whose last frame fades the list in; the bottom-bar button of the open mode
// closes the menu again.
class BuildMenu final : public Menu_pop {
public:
    static constexpr int32_t kBgOpenFrame = 8;
    static constexpr double kFadeMs = 200;
    // In training the selection frame stands 7 points higher than the tile.
    static constexpr double kSkillWakuRise = 7;
    static constexpr const char* kLocked = "刑務所レベルをあげることで解放されます";

    // The editor clip "Menu_pop", held as the child "art"; hidden, the backdrop at rest. The
    // scene is reached through `scene`, which must outlive the menu.
    explicit BuildMenu(MenuHost& scene);
    ~BuildMenu() override;

    void _init() override;
    // The hold-to-repeat buttons and the build confirmation; none leaves them inert.
    void setActions(MenuActions* actions) { actions_ = actions; }

    // Opens in the mode requested last; the mode that is open, requested again, closes it.
    void run() override;
    // Closes, saves when something changed, hands back.
    void finalize() override;
    // Closes without handing back; a pending change waits for the next finalize.
    void shutdown() override { close(); }
    // In front and not building: the list and its lock marks are refreshed.
    void updateSAVE() override;

    void toShujinMode() override;
    void toKanshuMode() override;
    void toSkillMode() override;
    void toExtendMode() override;
    // The record mode: the menu opens with no list, or closes when it is open in it already.
    void toSettingMode() override;
    bool isExtendMode() const override { return viewMode.isExtendMode(); }
    bool isSkillMode() const override { return viewMode.isSkillMode(); }
    bool isShujinMode() const { return viewMode.isShujinMode(); }
    bool isKanshuMode() const { return viewMode.isKanshuMode(); }
    bool isPutStandby() const override { return putStandby; }
    bool isOpening() const override;
    bool call_checkDialog() override { return actions_ && actions_->call_checkDialog(); }
    void play_loop() override {
        if (actions_) actions_->play_loop();
    }
    void _remove() override;

    // The backdrop's last frame: the list of the mode fades in.
    void bgOpen();

    // --- What the detail's actions read and refresh ---
    MenuMode::Number mode() const { return viewMode.mode(); }
    int32_t pageNo() const { return _page_no; }
    int32_t pageLimit() const { return page_lim; }
    int32_t selectNo() const { return selectNo_; }
    int32_t touchNo() const { return touchNo_; }
    // Something was bought, hired, trained or removed: the next finalize saves.
    void setChanged() { changedFlg = true; }
    void _reload();
    // Writes the panel of the selected item.
    void loadData();
    // Refills the tiles of the page shown (counts held, locks, pictures).
    void reloadList() { refill(); }
    PrisonerPanel& shujinPanel() { return *shujinMenu_; }
    SkillPanel& skillPanel() { return *skillPanel_; }
    ItemObject& peopleTile(int32_t myNo) { return items_.at(static_cast<size_t>(myNo - 1)); }

private:
    void modeRequest(MenuMode::Number mode);
    void refill();
    void setPage(int32_t page);
    void slide(PageSlide::Direction direction);
    std::vector<PageSlide::Tile> slidingTiles() const;
    void homeTiles(bool opaque);
    void onArrow(int32_t step);
    void tapItem(ItemObject& tile);
    void tapRoom(RoomIcon& tile);
    void tapSkill(SkillObject& tile);
    void reportToTutorial(const rt::DisplayObject& tile);
    void openDetail();
    void closeDetail();
    void close();
    void fadeIn(std::vector<rt::DisplayObject*> targets);
    void stopFade();
    void stopMotion();

    MenuHost* const scene_;  // never null
    MenuActions* actions_ = nullptr;
    std::shared_ptr<rt::Clip> art_;
    rt::Clip *_bg = nullptr, *_midashi = nullptr, *roomsMC = nullptr, *ichiranMC = nullptr, *skillMenu = nullptr;
    rt::Clip *detailBox = nullptr, *checkBox = nullptr, *pleaseMC = nullptr, *selectwaku = nullptr;
    rt::DisplayObject *next_btn = nullptr, *prev_btn = nullptr;
    rt::Clip *buy_btn = nullptr, *dec_btn = nullptr;
    std::vector<ItemObject> items_;
    std::vector<RoomIcon> rooms_;
    std::vector<SkillObject> skills_;
    std::unique_ptr<RoomPanel> roomMenu_;
    std::unique_ptr<GuardPanel> kanshuMenu_;
    std::unique_ptr<PrisonerPanel> shujinMenu_;
    std::unique_ptr<SkillPanel> skillPanel_;

    MenuMode viewMode;
    int32_t page_lim = 1;
    int32_t _page_no = 1;
    // The page the list shows.
    int32_t shownPage_ = 1;
    int32_t selectNo_ = 0;
    int32_t touchNo_ = 0;
    bool putStandby = false;
    bool modechangeFlg = false;
    bool changedFlg = false;
    PageSlide page_tween;
    rt::Tweens::Id fade_ = 0;
    std::vector<rt::Subscription> listeners_;
};

}  // namespace zelko
