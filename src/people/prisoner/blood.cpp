#include "people/prisoner/blood.h"

#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"

namespace zelko {

std::shared_ptr<rt::Clip> makeBlood() {
    auto blood = rt::AssetLibrary::instance().createClip("Blood");
    blood->mouseEnabled = false;
    blood->mouseChildren = false;
    // The clip owns its script, so the plain pointer never outlives it.
    rt::Clip* self = blood.get();
    blood->addFrameScript(10, [self] {
        self->visible = false;
        self->stop();
    });
    return blood;
}

}  // namespace zelko
