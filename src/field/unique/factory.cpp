/*
 * Builds the factory's grid and conveyor, then releases its products one by one from a frame
 * listener. The products are created hidden and stopped, and `onFrame` shows and starts them. A
 * level change replaces the floor and belt but keeps the product clips, giving them new pictures
 * only.
 */
#include "field/unique/factory.h"

#include "field/objects/digit_rows.h"
#include "field/unique/skin_level.h"
#include "field/objects/inputless_clip.h"
#include "platform/base/game_error.h"
#include "platform/runtime/runtime.h"

namespace zelko {

namespace {

// Where the products join the belt, in the factory's coordinates.
constexpr double kStartX = 108.25;
constexpr double kStartY = 182;

void removePlaceholder(rt::Container& from, const char* name, const std::string& owner) {
    rt::DisplayObject* placeholder = from.getChildByName(name);
    if (!placeholder) throw rt::GameError(owner + " lacks its placeholder " + name);
    from.removeChild(placeholder);
}

}  // namespace

Factory::Factory()
    : FieldObject("Factory"),
      container_(&artPart<rt::Container>("_container")),
      beltContainer_(&artPart<rt::Container>("beltContainer")) {
    _init();
    removePlaceholder(art(), "_image", className());
    removePlaceholder(*container_, "dummy", className());
    removePlaceholder(*beltContainer_, "beltDummy", className());
    for (auto& item : movingObject) {
        item = std::make_unique<Containts>();
        rt::Clip& clip = item->clip();
        clip.mouseEnabled = false;
        clip.mouseChildren = false;
        clip.x = kStartX;
        clip.y = kStartY;
        clip.visible = false;
        // Stopped as well as hidden, so that each product begins its run when it is released and
        // the five stay spaced along the belt.
        clip.stop();
        addChild(clip.ptr());
    }
    itr = 0;
    frames_ = rt::Runtime::current().frames().listen(rt::kEnterFrame, [this](rt::Event&) { onFrame(); });
}

void Factory::_init() { createField(createDefaultElement()); }

CellRows Factory::createDefaultElement() const {
    // Twenty rows of 18 cells. The sixteen 2s are the work spots, four each in rows 3, 7, 11 and
    // 15, counted from 0.
    return digitRows({
        "111111111115555111", "155555555555555551", "151111111155555551", "152121212155155151",
        "155555555555155151", "155555555555155151", "151111111155155151", "152121212155155151",
        "155555555555155151", "155555555555155151", "151111111155155151", "152121212155155151",
        "155555555555155151", "155555555555155151", "151111111155155151", "152121212155155151",
        "155555555555151111", "155555555555111111", "155555555555551111", "111111111111111111",
    });
}

// Acts on every 22nd call: the products start at calls 22, 44, 66, 88 and 110. At call 132 `itr`
// is 5, so the listener is removed instead of indexing past the array. `starting()` therefore
// stays true for one span after the last product has started.
void Factory::onFrame() {
    if (++cnt < span) return;
    cnt = 0;
    if (itr >= static_cast<int32_t>(kItems)) {
        frames_.remove();
        return;
    }
    rt::Clip& clip = movingObject[static_cast<size_t>(itr)]->clip();
    clip.visible = true;
    clip.play();
    ++itr;
}

void Factory::setMyLevel(int32_t level) {
    FieldObject::setMyLevel(level);
    container_->removeChildren();
    // The old belt is taken out before `beltMC` is overwritten, as that pointer is what identifies
    // it. It is null at the first call, when there is no belt to remove.
    if (beltMC) beltContainer_->removeChild(beltMC.get());
    floorSkinMC = inputlessClip(skinName("FactoryLv_", level));
    floorSkinMC->name = "floor";
    container_->addChild(floorSkinMC);
    beltMC = inputlessClip(skinName("Belt_", level));
    beltMC->name = "belt";
    beltContainer_->addChild(beltMC);
    beltMC->play();
    for (auto& item : movingObject) item->setLv(skinLevel(level));
}

}  // namespace zelko
