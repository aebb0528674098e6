#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/main/main.h"
#include "platform/scenario/scenario_host.h"
#include "platform/value/value.h"

namespace rt {
class HeadlessRuntime;
}

namespace zelko {

class GameScene;
class ServiceFactory;
class StoreProcess;

// The whole game for the headless driver: the entry object with the given scenes on a headless
// runtime over one store folder, started, ended and started again there as the program would
// be, one store process a launch. The services, the runtime and the folder must outlive it.
class HeadlessGame final : public rt::ScenarioHost {
public:
    HeadlessGame(rt::HeadlessRuntime& runtime, ServiceFactory& services, std::filesystem::path storeFolder,
                 uint64_t seed, Main::Scenes scenes);
    ~HeadlessGame();

    // Writes the prepared keys into the store (through the store itself, as a save would),
    // then launches the game.
    void start(const rt::Object& prepared = {});
    // Ends the launch under way, as the process would end: no event is sent.
    void stop();

    // The entry object of the launch under way, or null.
    Main* main() const { return main_.get(); }
    // The store files of the launch under way (tests inject faults through it).
    StoreProcess& storeProcess() const { return *process_; }

    // ScenarioHost.
    uint64_t seed() const override { return seed_; }
    std::string restart(bool killed) override;
    void startAfresh() override;
    std::optional<rt::Value> stored(const std::string& key) override;
    std::optional<rt::GameTime> gameClock() override;
    rt::PlayField field() override;

    // The real game scene, once the entry object shows it.
    GameScene* scene() const;

private:
    void launch();

    rt::HeadlessRuntime& runtime_;
    ServiceFactory& services_;
    std::filesystem::path folder_;
    uint64_t seed_;
    // A new launch runs at the rate the runtime started with (a kill in the background leaves
    // it at 0).
    double frameRate_;
    Main::Scenes scenes_;
    rt::Object prepared_;
    std::unique_ptr<StoreProcess> process_;
    std::shared_ptr<Main> main_;
};

}  // namespace zelko
