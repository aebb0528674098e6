#pragma once
#include <memory>

#include "app/assets/bit_map_masta.h"

namespace rt {
class Bitmap;
class Container;
}  // namespace rt

namespace zelko {

// The one picture of a tile or panel, centred in its holder clip; refilling only swaps the
// bitmap it shows.
class PictureHolder {
public:
    // Empties the holder and puts the picture into it.
    explicit PictureHolder(rt::Container& holder);
    void show(BitMapMasta::Picture picture);
    const BitMapMasta::Picture& picture() const;

private:
    std::shared_ptr<rt::Bitmap> bitmap_;
};

}  // namespace zelko
