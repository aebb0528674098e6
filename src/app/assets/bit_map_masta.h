#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace rt {
class AssetLibrary;
class BitmapData;
}  // namespace rt

namespace zelko {

struct BitMapMastaTestAccess;

// The one cache of editor bitmaps: a kind and a number become a linkage name, its bitmap is
// built on the first request and the same object is handed to every caller for the life of the
// application. Callers show the bitmaps and never change them. Numbers are capped or clamped
// per kind; a number outside a kind's pictures gives none.
class BitMapMasta {
    class PrivateLockClass {
        friend class BitMapMasta;
        friend struct BitMapMastaTestAccess;
        PrivateLockClass() = default;
    };
    friend struct BitMapMastaTestAccess;

public:
    using Picture = std::shared_ptr<const rt::BitmapData>;
    static constexpr int32_t PATTERN = 6;

    BitMapMasta(PrivateLockClass, const rt::AssetLibrary& library);
    static BitMapMasta& getInstance();

    Picture getRopeImg();
    Picture getFoodImg(int32_t n);       // 1..4
    Picture getMiniFoodImg(int32_t n);   // 0..4, 0 the empty tray
    // Slot rooms by class key, the level clamped into the pictures that exist; none for the
    // unique facilities and areas.
    Picture getMyImage(const std::string& className, int32_t level);
    Picture getBloodImg(int32_t n);         // capped at 8
    Picture getPrisonerShopImg(int32_t n);  // capped at 12
    Picture getPrisonerImg(int32_t n);
    Picture getKanshuShopImg(int32_t n);
    Picture getKanshuImg(int32_t n);
    Picture getSkillImg(int32_t n);              // capped at 4
    Picture getMakingImg(int32_t n, int32_t pattern);  // 0..5, 0..2
    Picture getMakeFinishImg(int32_t n);         // 0..5
    Picture getBikeImg(int32_t n);               // 0..5
    Picture getSubImageFromKey(const std::string& key);
    Picture getSubImage(int32_t n);  // 1..3
    // "Boost" 1, "Medical" 2, "Stress" 3, any other 0.
    static int32_t getSubKeyNo(const std::string& key);

private:
    // The picture `prefix + n` of a kind with pictures first..last; none outside them.
    Picture slot(const std::string& prefix, int32_t n, int32_t first, int32_t last);
    Picture named(const std::string& linkage);

    const rt::AssetLibrary& library_;
    std::map<std::string, Picture> slots_;
};

}  // namespace zelko
