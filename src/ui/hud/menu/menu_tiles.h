#pragma once
#include <cstdint>

#include "app/util/text_replace.h"
#include "platform/display/geometry.h"
#include "ui/hud/menu/picture_holder.h"

namespace rt {
class Clip;
class DisplayObject;
class TextField;
}  // namespace rt

namespace zelko {

// A tile of the people list (prisoner kinds or guard kinds): picture, lock mark, the count
// held filled into its "AAA" template, and the one-shot aura of an intake.
struct ItemObject {
    // Binds `clip` (tile number `myNo`, from 1); the aura takes no input, hidden and stopped.
    ItemObject(rt::Clip& clip, int32_t myNo);
    rt::Clip& clip;
    rt::Clip& _aura;
    rt::DisplayObject& lockMC;
    rt::TextField& num_txt;
    TextReplace num;
    PictureHolder picture;
    const int32_t myNo;
    const rt::Point home;
};

// A tile of the room list: picture, lock mark and name.
struct RoomIcon {
    RoomIcon(rt::Clip& clip, int32_t myNo);
    rt::Clip& clip;
    rt::DisplayObject& _Lock;
    rt::TextField& name_txt;
    PictureHolder picture;
    const int32_t myNo;
    const rt::Point home;
};

// A tile of the training list; its number is the course's.
struct SkillObject {
    SkillObject(rt::Clip& clip, int32_t myNo);
    rt::Clip& clip;
    rt::TextField& name_txt;
    PictureHolder picture;
    const int32_t myNo;
};

}  // namespace zelko
