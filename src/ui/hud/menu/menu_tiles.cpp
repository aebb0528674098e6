/*
 * Binds each list tile to the named children of its clip and stops that clip, so later updates
 * need no child lookup.
 */
#include "ui/hud/menu/menu_tiles.h"

#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "app/ui/art_child.h"

namespace zelko {

// The home position is read from the clip here, so a tile must be built while its clip stands at
// its resting place. The declaration order sets num_txt before num, which needs it.
ItemObject::ItemObject(rt::Clip& c, int32_t no)
    : clip(c),
      _aura(artChild<rt::Clip>(c, "_aura")),
      lockMC(artChild(c, "lockMC")),
      num_txt(artChild<rt::TextField>(c, "num_txt")),
      num(num_txt),
      picture(artChild<rt::Container>(c, "_container")),
      myNo(no),
      home{c.x, c.y} {
    clip.stop();
    _aura.mouseEnabled = false;
    _aura.mouseChildren = false;
    _aura.visible = false;
    _aura.stop();
}

RoomIcon::RoomIcon(rt::Clip& c, int32_t no)
    : clip(c),
      _Lock(artChild(c, "_Lock")),
      name_txt(artChild<rt::TextField>(c, "name_txt")),
      picture(artChild<rt::Container>(c, "_container")),
      myNo(no),
      home{c.x, c.y} {
    clip.stop();
}

SkillObject::SkillObject(rt::Clip& c, int32_t no)
    : clip(c), name_txt(artChild<rt::TextField>(c, "name_txt")), picture(artChild<rt::Container>(c, "_container")), myNo(no) {
    clip.stop();
}

}  // namespace zelko
