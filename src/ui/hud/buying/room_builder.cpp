/*
 * Takes a room from the tapped plot to the finished build. call_checkDialog() remembers the plot
 * and opens the box, whose buttons lead to pushCheckYes() and pushCheckNo(). A completed build or
 * a no hides the box and forgets the plot, while a refused yes keeps both, so the player can still
 * answer again.
 */
#include "ui/hud/buying/room_builder.h"

#include <string>

#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "field/objects/object_container.h"
#include "platform/display/clip.h"
#include "app/ui/art_child.h"
#include "ui/dialogs/services/extended_pop.h"
#include "ui/hud/buying/buying_host.h"
#include "ui/hud/buying/clip_play.h"
#include "ui/hud/menu/build_menu.h"
#include "ui/hud/menu/menu_host.h"
#include "ui/hud/menu/room_panel.h"

namespace zelko {
namespace {

// Values copied out of the save, so the figures from before the build survive the changes it
// makes.
struct Figures {
    int32_t capacity;
    double boost;
    int32_t stress;
};

Figures figuresOf(const SAVEDATA& save) {
    return {save.getMaxCapacity(), save.getProductBonus(), save.getStressBase()};
}

// Being blank is not enough: a plot below level 1 is still locked.
bool isFreePlot(const ObjectContainer& plot) { return plot.isBlank() && plot.getLv() >= 1; }

}  // namespace

RoomBuilder::RoomBuilder(BuildMenu& menu, MenuHost& scene, BuyingHost& commands)
    : menu_(menu),
      scene_(scene),
      commands_(commands),
      box_(artChild<rt::Clip>(menu, "art.checkBox")),
      pleaseMC(artChild<rt::Clip>(menu, "art.pleaseMC")) {
    box_._init([this] { pushCheckYes(); }, [this] { pushCheckNo(); });
}

bool RoomBuilder::call_checkDialog() {
    if (!menu_.isExtendMode() || !menu_.isPutStandby() || menu_.selectNo() < 1) return false;
    ObjectContainer* plot = commands_.getTargetObject();
    if (!plot || !isFreePlot(*plot)) return false;
    // Held weakly, so a plot that disappears while the box is open is noticed and not kept alive.
    plot_ = plot->weak_from_this();
    scene_.playSE("openSound");
    showPlayed(box_.clip());
    hideStopped(pleaseMC);
    box_._load(menu_.selectNo(), scene_.saveData().money());
    box_.open_animation();
    return true;
}

ObjectContainer* RoomBuilder::boundPlot() const {
    const std::shared_ptr<rt::DisplayObject> bound = plot_.lock();
    ObjectContainer* selected = commands_.getTargetObject();
    // The selected plot is compared by identity with the remembered one, then tested again for
    // being free, since either can change while the box is open.
    if (!bound || !selected || bound.get() != static_cast<rt::DisplayObject*>(selected) || !isFreePlot(*selected))
        return nullptr;
    return selected;
}

void RoomBuilder::pushCheckYes() {
    SAVEDATA& save = scene_.saveData();
    const std::string cls = ObjectFactory::getClassNameByNo(menu_.selectNo());
    auto row = ObjectFactory::getClassMasta(cls, 1);
    ObjectContainer* plot = boundPlot();
    // Everything that can refuse is tested before any money moves. The yes button takes taps even
    // when dimmed, so this is where too little money stops the build; exactly the cost is enough.
    if (!row || !plot || save.money() < row->getCost().getData()) {
        scene_.playSE("cancelSound");
        return;
    }
    const double cost = row->getCost().getData();
    // Has to be read before the payment and the exchange, and `after` once the room stands, or the
    // report would show no difference.
    const Figures before = figuresOf(save);
    commands_.payMoney(cost);
    commands_.addUseMoney(cost);

    scene_.playSE("buildSound");
    hideStopped(box_.clip());
    hideStopped(pleaseMC);
    // Only the remembered plot is dropped; the local pointer, already checked, serves the rest of
    // the build.
    plot_.reset();

    plot->exChangeObject(cls, 1);
    commands_.buildingSmork();
    scene_.close_notice();
    // The old lights go out before the free plots are lit again, since the plot just built on is
    // no longer one of them.
    scene_.stop_glossyMCs();
    scene_.call_glossyMCs(kGlossySize, kGlossySize);
    commands_.setLastCommandProperties(cls, 1);

    Extended_pop& report = commands_.extended_pop();
    report.setMyTarget(static_cast<const SlotHolder*>(plot));
    const Figures after = figuresOf(save);
    report.setEffectiveStatus(before.capacity, before.boost, before.stress, after.capacity, after.boost, after.stress);
    commands_.setBoudouPer();
}

void RoomBuilder::pushCheckNo() {
    scene_.playSE("cancelSound");
    hideStopped(box_.clip());
    plot_.reset();
    pleaseMC.visible = true;
    pleaseMC.play();
    // A false answer means no plot could be lit, so the player is told there is no place left.
    if (!scene_.call_glossyMCs(kGlossySize, kGlossySize)) {
        scene_.setNotice(RoomPanel::kNoPlace, 0);
        scene_.call_notice();
    }
    commands_.close_targetMarker();
}

}  // namespace zelko
