#pragma once
#include <memory>
#include <string>

namespace rt {
class Bitmap;
class BitmapData;
class Clip;
class Container;
}

namespace zelko {

// A character's editor art (instance "art"): the body holder `_container` emptied and given one
// body picture, and the hands `rightHand` and `leftHand`; none of them takes touches.
class CharacterArt {
public:
    // Made by linkage name and added to the character, which then takes no touches either.
    CharacterArt(rt::Container& character, const std::string& linkage);

    // The body picture, centred on the character's origin.
    void setPicture(std::shared_ptr<const rt::BitmapData> picture);
    // Takes the body picture out of its holder.
    void removePicture();

private:
    std::shared_ptr<rt::Clip> art_;
    rt::Clip* _container = nullptr;
    std::shared_ptr<rt::Bitmap> bodyBmp;
};

}  // namespace zelko
