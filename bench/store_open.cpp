// Opening the save store at start-up: a save of the game's size, and the largest save the
// decoder accepts (an array of nulls a little under the element bound) in both copies. The
// folders are written by a child process, so the counter max_rss_MiB, the peak resident memory
// of this process, counts the opens alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <filesystem>
#include <string>

#include "data/store/my_file_object.h"
#include "data/store/store_process.h"
#include "platform/storage/file_storage.h"
#include "platform/storage/object_store.h"
#include "platform/value/value_codec.h"

namespace {

namespace fs = std::filesystem;

// A store folder whose primary and secondary hold `data` at counters 3 and 2.
void writeFolder(const fs::path& dir, const rt::Object& data) {
    rt::FileStorage files(dir);
    files.write("zelko_master", std::string("\0\0\0\1", 4));
    rt::Object prim = data, seco = data;
    prim.set(zelko::MyFileObject::kCounterKey, 3);
    seco.set(zelko::MyFileObject::kCounterKey, 2);
    prim.set(zelko::MyFileObject::kConvertedKey, 1);
    seco.set(zelko::MyFileObject::kConvertedKey, 1);
    files.writeValue("zelko_prim", prim);
    rt::ObjectStore objects(dir / "objects");
    objects.open("zelko_seco").data = std::move(seco);
    objects.open("zelko_seco").write();
}

void open(benchmark::State& state, const std::function<rt::Object()>& make, const std::string& tag) {
    std::string pattern = (fs::temp_directory_path() / ("zelko-bench-" + tag + "-XXXXXX")).string();
    const fs::path dir = mkdtemp(pattern.data());
    if (pid_t child = fork(); child == 0) {
        writeFolder(dir, make());
        _exit(0);
    } else {
        waitpid(child, nullptr, 0);
    }
    for (auto _ : state) {
        zelko::StoreProcess process(dir);
        benchmark::DoNotOptimize(process.getLocal("zelko").data.size());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    fs::remove_all(dir);
}

void BM_OpenAGameSizedSave(benchmark::State& state) {
    open(state, [] {
        rt::Object data;
        for (int i = 0; i < 200; ++i) {
            rt::Array row;
            row.resize(20);
            for (int j = 0; j < 20; ++j) row.set(j, rt::Value(i * j));
            data.set("key" + std::to_string(i), std::move(row));
        }
        return data;
    }, "game");
}
BENCHMARK(BM_OpenAGameSizedSave)->Unit(benchmark::kMillisecond);

void BM_OpenTheLargestAcceptedSave(benchmark::State& state) {
    open(state, [] {
        rt::Array nulls;
        nulls.resize(rt::kMaxValueElements - 8);
        for (size_t i = 0; i < nulls.size(); ++i) nulls.set(i, rt::Value());
        rt::Object data;
        data.set("nulls", std::move(nulls));
        return data;
    }, "largest");
}
BENCHMARK(BM_OpenTheLargestAcceptedSave)->Unit(benchmark::kMillisecond);

}  // namespace
