/*
 * Finds clips, texts, bitmaps and sounds below one asset folder and turns clip definitions into
 * display objects. The first symbol lookup parses all the clip files into one map; createClip then
 * builds a fresh object tree from a definition, calling itself for nested symbols. Texts and
 * bitmaps are read or made on first use and kept, so later callers share them. The lookups are
 * const but fill mutable caches. A symbol or text that can't be found raises an AssetError.
 */
#include "platform/assets/asset_library.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/assets/clip_def.h"
#include "platform/assets/clip_json.h"
#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// Binary mode hands the bytes over unchanged, which the named texts promise their callers.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw AssetError(p.string() + ": cannot be read");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Whether the folder or one below it holds a file with the extension.
bool holds(const fs::path& dir, const std::string& extension) {
    // With the error code, a folder that is absent or can't be walked ends the loop and counts as
    // holding nothing instead of throwing.
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == extension) return true;
    return false;
}

}  // namespace

std::filesystem::path defaultAssetRoot() {
    // An empty variable counts as unset. The path is made absolute at once, so a later change of
    // working directory doesn't move the root.
    if (const char* env = std::getenv("ZELKO_ASSETS"); env && *env) return fs::absolute(env);
    return ZELKO_ASSET_ROOT;
}

AssetLibrary::AssetLibrary(std::filesystem::path root) : root_(std::move(root)) {}

void AssetLibrary::requireBuilt() const {
    std::string lacks;
    for (const auto& [dir, extension] : {std::pair{"clips", ".json"}, {"texts", ".txt"}, {"sounds", ".wav"}}) {
        if (holds(root_ / dir, extension)) continue;
        lacks += (lacks.empty() ? "" : ", ") + std::string(dir) + "/*" + extension;
    }
    if (lacks.empty()) return;
    const char* env = std::getenv("ZELKO_ASSETS");
    // Only a root that matches the variable gets the message about it; a library made on another
    // folder gets the general one.
    if (env && *env && root_ == fs::absolute(env))
        throw AssetError("ZELKO_ASSETS names " + root_.string() + ", which lacks " + lacks +
                         ": it must name the asset folder the build makes (build/assets), or be unset");
    throw AssetError(root_.string() + " lacks " + lacks +
                     ": the game's assets are not built there; ./play builds them, or set ZELKO_ASSETS to a built "
                     "asset folder");
}

AssetLibrary& AssetLibrary::instance() {
    // The root is settled on the first call; changing ZELKO_ASSETS afterwards has no effect here.
    static AssetLibrary lib(defaultAssetRoot());
    return lib;
}

void AssetLibrary::loadClips() const {
    if (clipsLoaded_) return;
    fs::path dir = root_ / "clips";
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        }
    }
    // Directory order is not specified; sorting makes a duplicate symbol report the same two files
    // on every run.
    std::sort(files.begin(), files.end());
    // Filled aside and moved into clips_ only when every file has parsed. After an error
    // clipsLoaded_ is still false, so the next lookup reads the files again rather than working on
    // half a library.
    std::map<std::string, std::shared_ptr<const ClipDef>, std::less<>> all;
    for (const auto& f : files) {
        for (auto& [name, def] : parseClipFile(readFile(f), f.string())) {
            if (auto dup = all.find(name); dup != all.end())
                throw AssetError(f.string() + ": symbol " + name + " is already defined in " + dup->second->file);
            all.emplace(name, def);
        }
    }
    clips_ = std::move(all);
    clipsLoaded_ = true;
}

const ClipDef& AssetLibrary::clipDef(std::string_view linkage) const {
    loadClips();
    auto it = clips_.find(linkage);
    if (it == clips_.end())
        throw AssetError((root_ / "clips").string() + ": no symbol " + std::string(linkage));
    // The reference stays good as long as the library does, since clips_ is not changed once
    // loaded.
    return *it->second;
}

bool AssetLibrary::hasClip(std::string_view linkage) const {
    loadClips();
    auto it = clips_.find(linkage);
    // A bitmap symbol sits in the same map but doesn't count as a clip.
    return it != clips_.end() && !it->second->isBitmap;
}

std::vector<std::string> AssetLibrary::clipNames() const {
    loadClips();
    std::vector<std::string> names;
    for (const auto& [n, d] : clips_) {
        if (!d->isBitmap) names.push_back(n);
    }
    return names;
}

std::shared_ptr<Clip> AssetLibrary::createClip(std::string_view linkage) const {
    static thread_local int depth = 0;
    static thread_local size_t made = 0;  // objects of the outermost call so far
    const ClipDef& def = clipDef(linkage);
    if (def.isBitmap) throw AssetError(def.file + ": symbol " + def.linkage + " is a bitmap, not a clip");
    // The outermost call sees depth 0, so clips can nest through depths 0 to 32 and the next level
    // throws. A symbol that contains itself ends here instead of overflowing the stack.
    if (depth > 32) throw AssetError(def.file + ": symbol " + def.linkage + " nests itself");
    // Only the outermost call resets the count: nested calls add to the same total, and a count
    // left by a build that threw is dropped.
    if (depth == 0) made = 0;
    // The destructor also runs when a child throws, so a failed build leaves depth as it found it
    // and the next call starts from 0.
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } guard;

    std::vector<std::shared_ptr<DisplayObject>> instances;
    for (const auto& c : def.children) {
        // A few symbols that nest each other many ways over can describe more objects than any
        // memory holds.
        if (++made > kMaxClipObjects)
            throw AssetError(def.file + ": symbol " + def.linkage + " makes more than " + std::to_string(kMaxClipObjects) +
                             " display objects");
        std::shared_ptr<DisplayObject> o;
        switch (c.kind) {
            case ChildDef::Kind::Shape: {
                auto s = std::make_shared<Shape>();
                drawCommands(s->graphics, c.shape);
                o = s;
                break;
            }
            case ChildDef::Kind::Text: {
                auto t = std::make_shared<TextField>();
                t->defaultTextFormat = c.text.format;
                t->wordWrap = c.text.wrap;
                t->setSize(c.text.width, c.text.height);
                t->setAutoSize(c.text.autoSize);
                if (c.text.html) t->setHtmlText(c.text.text);
                else t->setText(c.text.text);
                o = t;
                break;
            }
            case ChildDef::Kind::Symbol:
                // A child given as a symbol may turn out to be a bitmap, which has no timeline to
                // build a clip from.
                if (clipDef(c.symbol).isBitmap) o = std::make_shared<Bitmap>(bitmap(c.symbol));
                else o = createClip(c.symbol);
                break;
            case ChildDef::Kind::Bitmap: o = std::make_shared<Bitmap>(bitmap(c.symbol)); break;
        }
        o->name = c.name;
        o->visible = c.visible;
        o->mouseEnabled = c.mouseEnabled;
        // An unset value keeps what the nested createClip took from the symbol's own definition.
        if (auto* ct = dynamic_cast<Container*>(o.get()); ct && c.mouseChildren) ct->mouseChildren = *c.mouseChildren;
        instances.push_back(std::move(o));
    }
    // The instances must stay in definition order, because each timeline layer refers to its child
    // by index. The timeline itself is shared by all clips of the symbol.
    auto clip = std::make_shared<Clip>(def.timeline, std::move(instances));
    clip->setClassName(def.className);
    clip->mouseChildren = def.mouseChildren;
    return clip;
}

const std::string& AssetLibrary::text(std::string_view name) const {
    if (auto it = texts_.find(name); it != texts_.end()) return it->second;
    fs::path p = root_ / "texts" / (std::string(name) + ".txt");
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) throw AssetError(p.string() + ": no text block " + std::string(name));
    // Inserting into a std::map doesn't move its other entries, so references returned earlier
    // remain valid.
    return texts_.emplace(std::string(name), readFile(p)).first->second;
}

bool AssetLibrary::hasText(std::string_view name) const {
    std::error_code ec;
    return texts_.count(name) || fs::is_regular_file(root_ / "texts" / (std::string(name) + ".txt"), ec);
}

std::shared_ptr<const BitmapData> AssetLibrary::bitmap(std::string_view linkage) const {
    if (auto it = bitmaps_.find(linkage); it != bitmaps_.end()) return it->second;
    const ClipDef& def = clipDef(linkage);
    if (!def.isBitmap) throw AssetError(def.file + ": symbol " + def.linkage + " is a clip, not a bitmap");
    auto data = std::make_shared<const BitmapData>(def.bitmap.width, def.bitmap.height, def.bitmap.pixels);
    bitmaps_.emplace(std::string(linkage), data);
    return data;
}

std::filesystem::path AssetLibrary::soundPath(std::string_view name) const {
    // Only builds the path; whether the file exists is not checked.
    return root_ / "sounds" / (std::string(name) + ".wav");
}

std::vector<std::string> AssetLibrary::missing(const std::vector<std::string>& references) const {
    std::vector<std::string> out;
    for (const auto& ref : references) {
        auto colon = ref.find(':');
        // Without a colon, colon is npos and substr takes the whole reference. "Menu:btn.label"
        // splits into the symbol "Menu" and the path "btn.label".
        std::string linkage = ref.substr(0, colon);
        // An AssetError while looking up or building the clip puts this reference on the list, and
        // the check goes on with the next one.
        try {
            if (!hasClip(linkage)) {
                out.push_back(ref);
                continue;
            }
            if (colon == std::string::npos) continue;
            auto clip = createClip(linkage);
            // Children on later frames count too: look through every frame's layers.
            std::string path = ref.substr(colon + 1);
            bool found = false;
            for (int f = 1; f <= clip->totalFrames() && !found; ++f) {
                clip->gotoAndStop(f);
                found = clip->find(path) != nullptr;
            }
            if (!found) out.push_back(ref);
        } catch (const AssetError&) {
            out.push_back(ref);
        }
    }
    return out;
}

}  // namespace rt
