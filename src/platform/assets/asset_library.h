#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/game_error.h"

namespace rt {

class Clip;
class BitmapData;
struct ClipDef;

// A wrong or missing asset. The message names the file and the symbol.
class AssetError : public GameError {
public:
    using GameError::GameError;
};

// Editor data by linkage name, read from the built asset folder:
//   clips/*.json      clip definitions (several symbols a file)
//   texts/<name>.txt  named text blocks (the master tables), returned byte for byte
//   sounds/<name>.wav sounds
// The default root is the build's asset folder, or $ZELKO_ASSETS when set.
class AssetLibrary {
public:
    explicit AssetLibrary(std::filesystem::path root);
    static AssetLibrary& instance();

    const std::filesystem::path& root() const { return root_; }
    // Throws an AssetError saying what the folder lacks when it does not hold built assets
    // (clips/*.json, texts/*.txt and sounds/*.wav), and what ZELKO_ASSETS must name instead.
    // Programs call it at start, so a wrong folder is one clear line, not a missing symbol.
    void requireBuilt() const;

    // The most display objects one instance may make, its nested clips' included.
    static constexpr size_t kMaxClipObjects = 100'000;

    // A new instance of a clip symbol, with its children built and named. An AssetError when
    // the symbol nests itself or makes more than kMaxClipObjects objects.
    std::shared_ptr<Clip> createClip(std::string_view linkage) const;
    bool hasClip(std::string_view linkage) const;
    std::vector<std::string> clipNames() const;

    // A named text block; an AssetError when there is none.
    const std::string& text(std::string_view name) const;
    bool hasText(std::string_view name) const;

    // A bitmap symbol (drawn from its definition once and shared).
    std::shared_ptr<const BitmapData> bitmap(std::string_view linkage) const;

    std::filesystem::path soundPath(std::string_view name) const;

    // Checks that every "Linkage" or "Linkage:child.path" resolves; returns what does not.
    std::vector<std::string> missing(const std::vector<std::string>& references) const;

    const ClipDef& clipDef(std::string_view linkage) const;

private:
    void loadClips() const;
    std::filesystem::path root_;
    mutable bool clipsLoaded_ = false;
    mutable std::map<std::string, std::shared_ptr<const ClipDef>, std::less<>> clips_;
    mutable std::map<std::string, std::string, std::less<>> texts_;
    mutable std::map<std::string, std::shared_ptr<const BitmapData>, std::less<>> bitmaps_;
};

// The build's asset folder, or $ZELKO_ASSETS (made absolute) when set.
std::filesystem::path defaultAssetRoot();

}  // namespace rt
