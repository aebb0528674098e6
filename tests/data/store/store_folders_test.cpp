#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "data/store/save_notice.h"
#include "platform/display/shape.h"
#include "platform/runtime/input.h"
#include "store_fixture.h"

namespace zelko::testing {
namespace {

namespace fs = std::filesystem;
using Mfo = MyFileObject;

// What the player sees once the store is open and the game has saved.
enum class Sees { Nothing, SaveNotice, ResetDialog };

struct Folder {
    const char* what;
    std::function<void(const fs::path& dir, const fs::path& outside)> plant;  // on the good folder
    std::function<void(StoreProcess&)> faults;                             // for the whole run
    Sees sees;
    const char* label;  // of the notice, or of the failed reset ("" for a reset that worked)
    double loaded;      // money after the open (-1: a fresh store)
    bool savesLand;     // the next start loads what this run saved
};

void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void damage(const fs::path& p) {
    std::string bytes = readText(p);
    bytes[bytes.size() - 1] ^= 0x40;
    writeText(p, bytes);
}
void everyWriteFails(StoreProcess& p, rt::StorageCause cause) {
    p.files().faults().failWrite(rt::StorageFaults::kAnyName, cause);
    p.objects().faults().failWrite(rt::StorageFaults::kAnyName, cause);
}

// Store folders as a player may leave them: each damaged, missing, unwritable, full, linked or
// special copy and folder. The good folder holds a primary at counter 3 (money 300) and an
// older secondary at counter 2 (money 200), and a save outside it that nothing may touch.
// Nothing readable is ever lost: a copy that cannot be read beside one that can brings no
// dialog, every save reaches a copy that can be written, a save that reaches none says so once
// and play goes on, and the reset dialog comes only when no copy can be read.
class StoreFolders : public StoreTest {
protected:
    fs::path dir() const { return tmp.path() / "zelko"; }
    fs::path outside() const { return tmp.path() / "outside"; }

    void seedGoodFolder() {
        fs::remove_all(tmp.path());
        fs::create_directories(dir());
        rt::FileStorage files(dir());
        ASSERT_TRUE(files.write("zelko_master", std::string("\0\0\0\1", 4)).ok());
        ASSERT_TRUE(files.writeValue("zelko_prim", rt::Object{{Mfo::kCounterKey, 3}, {"money", 300}, {Mfo::kConvertedKey, 1}}).ok());
        rt::ObjectStore objects(dir() / "objects");
        objects.open("zelko_seco").data = rt::Object{{Mfo::kCounterKey, 2}, {"money", 200}, {Mfo::kConvertedKey, 1}};
        ASSERT_EQ(objects.open("zelko_seco").write(), rt::WriteAnswer::Written);
        ASSERT_TRUE(rt::FileStorage(tmp.path()).writeValue("outside", rt::Object{{"money", 5}}).ok());
    }
    StoreProcess& start() {
        process.reset();
        runtime = std::make_unique<rt::HeadlessRuntime>();
        process.emplace(dir());
        return *process;
    }
    // A save in the foreground and one made while the app goes to the background.
    void saveBothWays(MyFileObject& s, double money) {
        s.data.set("money", money);
        s.flush();
        auto mainHandler = runtime->app().listen(rt::kDeactivate, [&](rt::Event&) { s.flush(); });
        runtime->sendDeactivate();
        runtime->sendActivate();
    }
    Sees seen() {
        runtime->stepFrames(1);
        if (runtime->visible("mfo_alert_dialog")) return Sees::ResetDialog;
        if (runtime->visible("save_notice")) return Sees::SaveNotice;
        return Sees::Nothing;
    }
};

TEST_F(StoreFolders, WhatThePlayerSeesAndWhatStaysOnDisk) {
    const auto plantLink = [](const fs::path& at, const fs::path& to) { fs::create_symlink(to, at); };
    const Folder folders[] = {
        {"intact", nullptr, nullptr, Sees::Nothing, "", 300, true},
        {"secondary is a directory", [](auto& d, auto&) { fs::remove(d / "objects/zelko_seco"); fs::create_directory(d / "objects/zelko_seco"); },
         nullptr, Sees::Nothing, "", 300, true},
        {"objects is a file", [](auto& d, auto&) { fs::remove_all(d / "objects"); writeText(d / "objects", "x"); },
         nullptr, Sees::Nothing, "", 300, true},
        {"secondary damaged", [](auto& d, auto&) { damage(d / "objects/zelko_seco"); }, nullptr, Sees::Nothing, "", 300, true},
        {"primary is a directory", [](auto& d, auto&) { fs::remove(d / "zelko_prim"); fs::create_directory(d / "zelko_prim"); },
         nullptr, Sees::Nothing, "", 200, true},
        {"primary is a FIFO", [](auto& d, auto&) { fs::remove(d / "zelko_prim"); ASSERT_EQ(mkfifo((d / "zelko_prim").c_str(), 0644), 0); },
         nullptr, Sees::Nothing, "", 200, true},
        {"primary damaged", [](auto& d, auto&) { damage(d / "zelko_prim"); }, nullptr, Sees::Nothing, "", 200, true},
        {"primary links to a save outside", [&](auto& d, auto& o) { fs::remove(d / "zelko_prim"); plantLink(d / "zelko_prim", o); },
         nullptr, Sees::Nothing, "", 200, true},
        {"a planted link for the primary's temporary file", [&](auto& d, auto& o) { plantLink(d / "zelko_prim.tmp", o); },
         nullptr, Sees::Nothing, "", 300, true},
        {"a planted link for the secondary's temporary file", [&](auto& d, auto& o) { plantLink(d / "objects/zelko_seco.tmp", o); },
         nullptr, Sees::Nothing, "", 300, true},
        {"temporary files in the way of both copies",
         [](auto& d, auto&) { fs::create_directory(d / "zelko_prim.tmp"); fs::create_directory(d / "objects/zelko_seco.tmp"); },
         nullptr, Sees::SaveNotice, "inway", 300, false},
        {"the folder cannot be written", nullptr, [](StoreProcess& p) { everyWriteFails(p, rt::StorageCause::ReadOnly); },
         Sees::SaveNotice, "readonly", 300, false},
        {"the device is full", nullptr, [](StoreProcess& p) { everyWriteFails(p, rt::StorageCause::NoSpace); },
         Sees::SaveNotice, "space", 300, false},
        {"the marker is a directory", [](auto& d, auto&) { fs::remove(d / "zelko_master"); fs::create_directory(d / "zelko_master"); },
         nullptr, Sees::Nothing, "", 300, true},
        {"no copy can be read, the primary a directory",
         [](auto& d, auto&) { fs::remove(d / "zelko_prim"); fs::create_directory(d / "zelko_prim"); fs::remove(d / "objects/zelko_seco"); },
         nullptr, Sees::ResetDialog, "inway", -1, false},
        {"both copies damaged", [](auto& d, auto&) { damage(d / "zelko_prim"); damage(d / "objects/zelko_seco"); },
         nullptr, Sees::ResetDialog, "", -1, false},
    };
    for (const Folder& f : folders) {
        SCOPED_TRACE(f.what);
        seedGoodFolder();
        if (f.plant) f.plant(dir(), outside());
        const std::string outsideBytes = readText(outside());

        StoreProcess& p = start();
        if (f.faults) f.faults(p);
        MyFileObject& s = p.getLocal("zelko");  // never blocks
        EXPECT_EQ(num(s.data, "money"), f.loaded);
        saveBothWays(s, 777);
        const Sees sees = seen();
        EXPECT_EQ(sees, f.sees);
        if (f.sees == Sees::SaveNotice) {
            EXPECT_EQ(runtime->label("save_notice"), f.label);
        }
        if (f.sees == Sees::ResetDialog) {
            ASSERT_TRUE(runtime->tap("mfo_alert_dialog.dialog.init_btn"));
            ASSERT_TRUE(runtime->tap("mfo_alert_dialog.dialog.init_btn"));
            EXPECT_EQ(runtime->visible("mfo_alert_dialog.restart_dialog.done_txt"), !*f.label);
            if (*f.label) {
                EXPECT_EQ(runtime->label("mfo_alert_dialog.restart_dialog.failed"), f.label);
            }
        }
        EXPECT_EQ(readText(outside()), outsideBytes) << "a save went through a link";

        MyFileObject& again = start().getLocal("zelko");
        if (f.savesLand) {
            EXPECT_EQ(num(again.data, "money"), 777);
        } else if (f.sees == Sees::SaveNotice) {
            EXPECT_EQ(num(again.data, "money"), 300);  // the folder as it was
        }
        if (f.sees != Sees::ResetDialog) {
            EXPECT_FALSE(process->ALERT_FLG);
        }
    }
}

// A save that reaches no copy is told once, on screen, for a while, without taking a touch;
// every later save tries again, and the first that lands keeps everything played meanwhile.
TEST_F(StoreFolders, AFailedSaveIsToldOnceAndTheNextSaveTriesAgain) {
    seedGoodFolder();
    StoreProcess& p = start();
    MyFileObject& s = p.getLocal("zelko");
    everyWriteFails(p, rt::StorageCause::ReadOnly);
    s.data.set("money", 400);
    EXPECT_FALSE(s.flush());
    ASSERT_NE(p.saveNotice(), nullptr);
    SaveNotice* notice = p.saveNotice();
    EXPECT_TRUE(runtime->visible("save_notice"));

    int taps = 0;
    auto under = std::make_shared<rt::Container>();  // the game under the notice
    auto cover = std::make_shared<rt::Shape>();
    cover->graphics.beginFill(0xFFFFFF);
    cover->graphics.drawRect(0, 0, 640, 960);
    cover->graphics.endFill();
    under->addChild(cover);
    runtime->stage().addChildAt(under, 0);
    auto tapSub = under->listen(rt::kClick, [&](rt::Event&) { ++taps; });
    runtime->tapAt({320, 250});  // on the notice
    EXPECT_EQ(taps, 1);

    runtime->advanceMs(SaveNotice::kShowMs + 100);
    EXPECT_FALSE(runtime->visible("save_notice"));
    s.data.set("money", 500);
    EXPECT_FALSE(s.flush());
    runtime->stepFrames(1);
    EXPECT_EQ(p.saveNotice(), notice);
    EXPECT_FALSE(runtime->visible("save_notice"));  // once per run

    p.files().faults().clear();
    p.objects().faults().clear();
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(num(start().getLocal("zelko").data, "money"), 500);
}

// The real thing for a player who is not the superuser: a folder without write permission.
TEST_F(StoreFolders, AReadOnlyFolderIsToldAndLosesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes anywhere";
    seedGoodFolder();
    fs::permissions(dir() / "objects", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(dir(), fs::perms::owner_read | fs::perms::owner_exec);
    MyFileObject& s = start().getLocal("zelko");
    saveBothWays(s, 777);
    EXPECT_EQ(seen(), Sees::SaveNotice);
    EXPECT_EQ(runtime->label("save_notice"), "readonly");
    fs::permissions(dir(), fs::perms::owner_all);
    fs::permissions(dir() / "objects", fs::perms::owner_all);
    EXPECT_EQ(num(start().getLocal("zelko").data, "money"), 300);
}

// The folder itself may be a link to another: it is followed, as always.
TEST_F(StoreFolders, ALinkedFolderIsFollowed) {
    seedGoodFolder();
    fs::rename(dir(), tmp.path() / "real");
    fs::create_directory_symlink(tmp.path() / "real", dir());
    MyFileObject& s = start().getLocal("zelko");
    EXPECT_EQ(num(s.data, "money"), 300);
    saveBothWays(s, 777);
    EXPECT_EQ(seen(), Sees::Nothing);
    EXPECT_TRUE(fs::is_symlink(dir()));
    EXPECT_EQ(num(start().getLocal("zelko").data, "money"), 777);
}

}  // namespace
}  // namespace zelko::testing
