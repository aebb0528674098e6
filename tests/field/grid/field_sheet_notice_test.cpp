/*
 * Tests how a FieldSheet turns cell writes into notices. A write inside the grid calls nobody at
 * once; the next runtime frame calls updateMAP on the observers in list order, once per entry
 * however many writes there were. Each MapObserver appends its tag to a shared log, and frame()
 * returns what a single frame added to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "field/grid/fake_field.h"
#include "field/grid/field_sheet.h"

namespace {

using zelko::FieldSheet;
using zelko::HumanGenerator;
using zelko::HumanObserver;
using zelko::testing::FakeField;

struct MapObserver : HumanObserver {
    MapObserver(std::string& log, std::string tag) : log(log), tag(std::move(tag)) {}
    void update(HumanGenerator&) override { log += tag + ":update "; }
    void updateMAP() override {
        log += tag + " ";
        // Runs after the tag is logged, so a test can destroy observers or write cells in the
        // middle of a notice.
        if (onMap) onMap();
    }
    std::string& log;
    std::string tag;
    std::function<void()> onMap;
};

struct NoticeTest : ::testing::Test {
    FakeField field;
    // Refers to the sheet that field owns, so it must not be used once field.sheet has been reset.
    FieldSheet& sheet = *field.sheet;
    std::string log;
    MapObserver a{log, "a"}, b{log, "b"};

    // The notices of the next frame.
    std::string frame() {
        log.clear();
        field.rt.stepFrames(1);
        return log;
    }
};

TEST_F(NoticeTest, ManyWritesInOneFrameGiveOneNoticePerObserverOnTheNextFrame) {
    sheet.addObserver(a);
    sheet.addObserver(b);
    for (int32_t i = 0; i < 30; ++i) sheet.setCellStatus(i, i, 1);
    EXPECT_EQ(log, "") << "writers never call the observers themselves";
    EXPECT_EQ(frame(), "a b ");
    EXPECT_EQ(frame(), "") << "a frame without writes";
}

TEST_F(NoticeTest, WritingAPresentValueStillNotifiesAndWritesOutsideDoNot) {
    sheet.addObserver(a);
    EXPECT_EQ(frame(), "") << "joining the grid is no write";
    // Row 69 and column 84 are each one past the end of the 69 by 84 grid.
    sheet.setCellStatus(69, 0, 1);
    sheet.setCellStatus(0, 84, 1);
    sheet.setCellStatus(-1, -1, 1);
    EXPECT_EQ(frame(), "");
    sheet.setCellStatus(3, 4, sheet.getCellStatus(3, 4));
    EXPECT_EQ(frame(), "a ");
}

TEST_F(NoticeTest, ListOrderDuplicatesAndDeleteTheFirst) {
    sheet.addObserver(a);
    sheet.addObserver(b);
    sheet.addObserver(a);
    sheet.setCellStatus(0, 0, 1);
    EXPECT_EQ(frame(), "a b a ");
    // Takes out one entry, the first: a b a becomes b a.
    sheet.deleteObserver(a);
    sheet.setCellStatus(0, 0, 1);
    EXPECT_EQ(frame(), "b a ");
}

TEST_F(NoticeTest, AnObserverAddedAfterTheWritesIsToldToo) {
    sheet.setCellStatus(0, 0, 1);
    sheet.addObserver(a);
    EXPECT_EQ(frame(), "a ");
}

TEST_F(NoticeTest, RemovedOrDestroyedBeforeTheFrameIsNotCalled) {
    auto doomed = std::make_unique<MapObserver>(log, "doomed");
    sheet.addObserver(a);
    sheet.addObserver(*doomed);
    sheet.addObserver(b);
    sheet.setCellStatus(0, 0, 1);
    // Two ways off the list with a notice still pending: a is removed by call, doomed by its
    // destruction.
    sheet.deleteObserver(a);
    doomed.reset();
    EXPECT_EQ(frame(), "b ");
}

TEST_F(NoticeTest, AnObserverDestroyedByAnEarlierOneDuringTheNoticeIsNotCalled) {
    auto victim = std::make_unique<MapObserver>(log, "victim");
    // The victim dies while the sheet is going through its observers; the walk must skip it and
    // still reach b.
    a.onMap = [&] { victim.reset(); };
    sheet.addObserver(a);
    sheet.addObserver(*victim);
    sheet.addObserver(b);
    sheet.setCellStatus(0, 0, 1);
    EXPECT_EQ(frame(), "a b ");
}

// The people manager rewrites nothing today, but an observer that writes gets one more notice.
TEST_F(NoticeTest, AWriteDuringTheNoticeNotifiesOnTheFollowingFrame) {
    int writes = 0;
    a.onMap = [&] {
        // Only the first notice writes. Without the counter every notice would ask for another,
        // and the last frame below would never be quiet.
        if (writes++ == 0) sheet.setCellStatus(1, 1, 5);
    };
    sheet.addObserver(a);
    sheet.addObserver(b);
    sheet.setCellStatus(0, 0, 1);
    EXPECT_EQ(frame(), "a b ");
    EXPECT_EQ(frame(), "a b ");
    EXPECT_EQ(frame(), "");
}

TEST_F(NoticeTest, NotifyObserversSendsOnlyTheMapNotice) {
    sheet.addObserver(a);
    // Called directly, it reaches the observers at once, without a frame.
    sheet.notifyObservers();
    EXPECT_EQ(log, "a ");
}

TEST_F(NoticeTest, AGoneSheetStopsListeningToFrames) {
    sheet.addObserver(a);
    sheet.setCellStatus(0, 0, 1);
    // A notice is still pending here, and the runtime lives on in field, so the next frame must
    // not reach into the destroyed sheet.
    field.sheet.reset();
    EXPECT_EQ(frame(), "");
}

}  // namespace
