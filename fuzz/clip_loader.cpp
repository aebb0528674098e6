// The clip loader on any text: it either refuses the file with an AssetError or yields symbols
// that all instantiate within the object bound.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/asset_library.h"
#include "platform/assets/clip_def.h"
#include "platform/assets/clip_json.h"
#include "platform/display/clip.h"

namespace {

// A library folder of this process, holding one clip file.
const std::filesystem::path& root() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("zelko-fuzz-clips-" + std::to_string(getpid()));
        std::filesystem::create_directories(d / "clips");
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::shared_ptr<const rt::ClipDef>> symbols;
    try {
        symbols = rt::parseClipFile(text, "fuzz.json");
    } catch (const rt::AssetError&) {
        return 0;
    }
    std::ofstream(root() / "clips" / "fuzz.json", std::ios::binary | std::ios::trunc) << text;
    rt::AssetLibrary library(root());
    for (const auto& [name, def] : symbols) {
        try {
            if (def->isBitmap) library.bitmap(name);
            else library.createClip(name);
        } catch (const rt::AssetError&) {
            // a missing or self-nesting symbol, or one past the object bound
        }
    }
    return 0;
}
