#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/store/my_file_object.h"
#include "data/store/store_process.h"
#include "platform/storage/temp_dir.h"
#include "services/app_server/net_fixture.h"
#include "support/fakes/scripted_random.h"

namespace zelko::testing {

// A service over the scripted transport, with the save stores of one run of the app on a
// directory of its own.
struct ServiceFixture : NetFixture {
    rt::testing::TempDir dir;
    std::optional<StoreProcess> process{std::in_place, dir.path()};

    MyFileObject& store(const std::string& name = "zelko") { return process->getLocal(name); }
    // A number of the app's store; 0 when missing or not a number.
    double stored(const char* key) {
        const rt::Value* v = store().data.get(key);
        return v && v->isNumber() ? v->asNumber() : 0;
    }
    // A new run of the app on the same directory.
    void restart() {
        process.reset();
        process.emplace(dir.path());
    }
    // The integer draws that the next random draws give, each between lo and hi.
    void drawInts(const std::vector<int32_t>& values, int32_t lo, int32_t hi) {
        std::vector<double> draws;
        for (int32_t v : values) draws.push_back(ScriptedRandom::forInt(v, lo, hi));
        runtime.setRandom(std::make_unique<ScriptedRandom>(draws));
    }
};

}  // namespace zelko::testing
