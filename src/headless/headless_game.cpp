/*
 * Runs the game launch by launch over one store folder and checks that what was saved survives.
 * Each launch pairs a store process with an entry object: launch() makes them in that order and
 * stop() drops them in reverse. A restart compares the data held before the stop with what a new
 * store process reads from the folder, then launches on that same process.
 */
#include "headless/headless_game.h"

#include <set>
#include <stdexcept>

#include "app/main/main.h"
#include "data/state/savedata.h"
#include "data/store/my_file_object.h"
#include "data/store/store_process.h"
#include "field/grid/field_geometry.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/value/value_json.h"
#include "scene/clock/time_keeper.h"
#include "scene/game/game_field.h"
#include "scene/game/game_scene.h"
#include "scene/game/game_scene_entry.h"

namespace zelko {
namespace {

// The entry object's store.
constexpr const char* kStoreName = "zelko";

// The first key whose value differs between the two, described; empty when they are equal.
std::string firstDifference(const rt::Object& saved, const rt::Object& reopened) {
    // Keys of both sides go into one ordered set, so a key missing from either is found and the
    // first in key order is reported: with a saved as 1 and absent later, the text is "a was saved
    // as 1 and reopened as nothing".
    std::set<std::string> keys;
    for (const auto& [key, v] : saved) keys.insert(key);
    for (const auto& [key, v] : reopened) keys.insert(key);
    for (const auto& key : keys) {
        const rt::Value* a = saved.get(key);
        const rt::Value* b = reopened.get(key);
        if (a && b && *a == *b) continue;
        return key + " was saved as " + (a ? rt::valueToJson(*a) : "nothing") + " and reopened as " +
               (b ? rt::valueToJson(*b) : "nothing");
    }
    return {};
}

}  // namespace

HeadlessGame::HeadlessGame(rt::HeadlessRuntime& runtime, ServiceFactory& services, std::filesystem::path storeFolder,
                           uint64_t seed, Main::Scenes scenes)
    : runtime_(runtime), services_(services), folder_(std::move(storeFolder)), seed_(seed),
      frameRate_(runtime.frameRate()), scenes_(std::move(scenes)) {}

HeadlessGame::~HeadlessGame() { stop(); }

void HeadlessGame::start(const rt::Object& prepared) {
    prepared_ = prepared;
    if (!prepared.empty()) {
        // This process lives only inside the block, so it is gone before launch() opens the folder
        // with its own.
        StoreProcess preparing(folder_);
        MyFileObject& store = preparing.getLocal(kStoreName);
        for (const auto& [key, value] : prepared) store.data.set(key, value);
        if (!store.flush()) throw std::runtime_error("the prepared store could not be written to " + folder_.string());
    }
    launch();
}

void HeadlessGame::launch() {
    runtime_.setFrameRate(frameRate_);
    if (!process_) process_ = std::make_unique<StoreProcess>(folder_);
    main_ = Main::create(runtime_, services_, {}, scenes_);
}

void HeadlessGame::stop() {
    // Taken off its parent first, since a parent that shares ownership would keep the game alive
    // after the reset below.
    if (main_) main_->removeFromParent();
    main_.reset();
    process_.reset();
}

std::string HeadlessGame::restart(bool killed) {
    if (!main_) return "the game is not running";
    if (killed) runtime_.sendDeactivate();
    else runtime_.sendExiting();
    // Copied after the event, so that anything the game stores in answer counts, and before
    // stop(), which lets go of main_.
    const rt::Object saved = main_->so->data;
    stop();
    process_ = std::make_unique<StoreProcess>(folder_);
    const std::string difference = firstDifference(saved, process_->getLocal(kStoreName).data);
    launch();
    if (difference.empty()) return {};
    return std::string("after a ") + (killed ? "kill" : "quit") + " the store did not reopen to the state last saved: " +
           difference;
}

void HeadlessGame::startAfresh() {
    // Must come first, so that the launch has let go of the store before its folder is deleted;
    // start() then writes the last prepared keys again.
    stop();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    start(prepared_);
}

std::optional<rt::Value> HeadlessGame::stored(const std::string& key) {
    if (!main_) return std::nullopt;
    const rt::Value* v = main_->so->data.get(key);
    return v ? std::optional<rt::Value>(*v) : std::nullopt;
}

GameScene* HeadlessGame::scene() const {
    // The cast gives null while the entry object shows some other scene or none, and gameClock()
    // and field() then return empty answers.
    auto* entry = main_ ? dynamic_cast<GameSceneEntry*>(main_->gameScene.get()) : nullptr;
    return entry ? &entry->scene() : nullptr;
}

std::optional<rt::GameTime> HeadlessGame::gameClock() {
    GameScene* scene = this->scene();
    if (!scene || !scene->timeKeeper()) return std::nullopt;
    const TimeKeeper& keeper = *scene->timeKeeper();
    return rt::GameTime{main_->_save->days(), keeper.getHour(), keeper.getMinute()};
}

rt::PlayField HeadlessGame::field() {
    GameScene* scene = this->scene();
    if (!scene) return {};
    return {&scene->field(), field_geometry::FIELD_COLUMNS, field_geometry::FIELD_ROWS, field_geometry::CELL_SIZE};
}

}  // namespace zelko
