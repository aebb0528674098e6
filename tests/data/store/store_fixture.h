/*
 * Gives store tests a temporary directory, a headless runtime and a restartable process. Tests
 * seed copies through storage objects separate from the process, open the store, then read the
 * copies back the same way, so the checks see the disk and not the process's memory.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/store/my_file_object.h"
#include "data/store/store_process.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/storage/file_storage.h"
#include "platform/storage/object_store.h"
#include "platform/storage/temp_dir.h"

namespace zelko::testing {

// A storage directory of its own and a headless runtime; each run() is a new start of the
// app on the same directory.
class StoreTest : public ::testing::Test {
protected:
    // Declared first because disk is built from its path; likewise process follows runtime, so it
    // is destroyed before it.
    rt::testing::TempDir tmp;
    std::unique_ptr<rt::HeadlessRuntime> runtime = std::make_unique<rt::HeadlessRuntime>();
    std::optional<StoreProcess> process;

    // Ends the previous process, so a reference returned by an earlier call must not be used
    // afterwards.
    StoreProcess& run() {
        process.reset();
        process.emplace(tmp.path());
        return *process;
    }
    MyFileObject& open(const std::string& name = "zelko") {
        // A process already started is kept, along with any faults a test has planted in it.
        if (!process) run();
        return process->getLocal(name);
    }

    rt::FileStorage disk{tmp.path()};
    void seedPrimary(const rt::Object& o) { ASSERT_TRUE(disk.writeValue("zelko_prim", rt::Value(o)).ok()); }
    void seedEntry(const std::string& entry, const rt::Object& o) {
        rt::ObjectStore objects(tmp.path() / "objects");
        // Both open calls must reach the same entry: the first sets the data that the second
        // writes.
        objects.open(entry).data = o;
        ASSERT_EQ(objects.open(entry).write(), rt::WriteAnswer::Written);
    }
    void seedSecondary(const rt::Object& o) { seedEntry("zelko_seco", o); }
    void seedMarker() { ASSERT_TRUE(disk.write("zelko_master", std::string("\0\0\0\1", 4)).ok()); }

    // What the copies hold on disk now (none when missing or unreadable).
    std::optional<rt::Object> diskPrimary() const {
        auto r = disk.readValue("zelko_prim");
        if (!r.value || !r.value->isObject()) return std::nullopt;
        return r.value->asObject();
    }
    std::optional<rt::Object> diskSecondary() const {
        rt::ObjectStore objects(tmp.path() / "objects");
        if (!objects.exists("zelko_seco")) return std::nullopt;
        return objects.open("zelko_seco").data;
    }
    // Answers -1 for a missing object, a missing key and a value that is not a number alike.
    static double num(const std::optional<rt::Object>& o, const char* key) {
        const rt::Value* v = o ? o->get(key) : nullptr;
        return v && v->isNumber() ? v->asNumber() : -1;
    }
    static std::string text(const std::optional<rt::Object>& o, const char* key) {
        const rt::Value* v = o ? o->get(key) : nullptr;
        return v && v->isText() ? v->asText() : "";
    }
};

}  // namespace zelko::testing
