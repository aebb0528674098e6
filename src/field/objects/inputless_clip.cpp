/*
 * Creates library clips that are purely decorative for input, shared by the marker, the shine and
 * the rank-up clips.
 */
#include "field/objects/inputless_clip.h"

#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"

namespace zelko {

std::shared_ptr<rt::Clip> inputlessClip(std::string_view linkage) {
    auto clip = rt::AssetLibrary::instance().createClip(linkage);
    clip->mouseEnabled = false;
    clip->mouseChildren = false;
    return clip;
}

}  // namespace zelko
