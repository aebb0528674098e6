/*
 * Builds a character's picture by taking a clip from the asset library, emptying its body holder
 * and putting one shared bitmap there. Later picture changes go to that same bitmap, so the clip's
 * tree is not rebuilt.
 */
#include "people/character/character_art.h"

#include "platform/assets/asset_library.h"
#include "platform/display/bitmap.h"
#include "platform/display/clip.h"

namespace zelko {

CharacterArt::CharacterArt(rt::Container& character, const std::string& linkage)
    : art_(rt::AssetLibrary::instance().createClip(linkage)), bodyBmp(std::make_shared<rt::Bitmap>()) {
    art_->name = "art";
    character.addChild(art_);
    _container = art_->findAs<rt::Clip>("_container");
    if (_container) {
        _container->removeChildren();
        _container->addChild(bodyBmp);
        _container->mouseEnabled = false;
    }
    for (const char* hand : {"rightHand", "leftHand"}) {
        if (auto* h = art_->findAs<rt::DisplayObject>(hand)) h->mouseEnabled = false;
    }
    character.mouseEnabled = false;
}

void CharacterArt::setPicture(std::shared_ptr<const rt::BitmapData> picture) {
    bodyBmp->setBitmapData(picture);
    // With no picture the bitmap keeps its last offset.
    if (!picture) return;
    // Half the size to the left and up: a 60 by 80 picture goes to (-30, -40).
    bodyBmp->x = -picture->width() / 2.0;
    bodyBmp->y = -picture->height() / 2.0;
}

void CharacterArt::removePicture() {
    if (_container) _container->removeChild(bodyBmp.get());
}

}  // namespace zelko
