#pragma once
#include <cstdint>
#include <memory>

namespace rt {
class Bitmap;
class Clip;
}  // namespace rt

namespace zelko {

// A product on the machine factory's conveyor: its art's own looping timeline carries it along
// the belt, and its holders `make_1` and `make_2` show the factory's two product pictures of a
// level (patterns 1 and 2).
class Containts {
public:
    Containts();
    ~Containts();

    rt::Clip& clip() const { return *clip_; }
    // Keeps the level and shows its two pictures.
    void setLv(int32_t val);
    int32_t getLv() const { return myLv; }
    const rt::Bitmap& picture(int pattern) const { return pattern == 1 ? *first_ : *second_; }

private:
    std::shared_ptr<rt::Clip> clip_;
    std::shared_ptr<rt::Bitmap> first_, second_;
    int32_t myLv = 0;
};

}  // namespace zelko
