/*
 * Checks rt::drawnState, which sums up a display tree in one number that changes when something
 * visible changes. A caller can compare two such numbers to learn whether a tree has to be drawn
 * again. The number rests partly on revisions that drawings, texts and bitmaps take on each
 * change, so setting equal content again also changes it.
 */
#include "platform/display/drawn_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/bitmap.h"
#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace {

// A small tree with one of each kind of node: the root holds the group and the text, and the group
// holds the shape, the bitmap, a hidden shape and its own mask.
struct Tree {
    std::shared_ptr<rt::Container> root = std::make_shared<rt::Container>();
    std::shared_ptr<rt::Container> group = std::make_shared<rt::Container>();
    std::shared_ptr<rt::Shape> shape = std::make_shared<rt::Shape>();
    std::shared_ptr<rt::Bitmap> bitmap = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(2, 2, 0xFF00FF00u));
    std::shared_ptr<rt::TextField> text = std::make_shared<rt::TextField>();
    std::shared_ptr<rt::Shape> hidden = std::make_shared<rt::Shape>();
    std::shared_ptr<rt::Shape> mask = std::make_shared<rt::Shape>();

    Tree() {
        shape->graphics.beginFill(0x336699);
        shape->graphics.drawRect(0, 0, 10, 10);
        text->setText("所持金");
        // Hidden from the start, so one case can show it and others can alter it unseen.
        hidden->visible = false;
        mask->graphics.beginFill(0);
        mask->graphics.drawRect(0, 0, 50, 50);
        group->addChild(shape);
        group->addChild(bitmap);
        group->addChild(hidden);
        group->addChild(mask);
        // The mask is a child of the group and also its mask, so moving it changes what is cut
        // away.
        group->setMask(mask);
        root->addChild(group);
        root->addChild(text);
    }
};

TEST(DrawnState, ChangesWithWhatShowsAndOnlyWithThat) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
        bool shows;
    };
    // Two cases change the value though the picture stays the same: the same text set again, and a
    // new bitmap with equal pixels. Here the revision counts and not the content, which costs a
    // needless redraw but never misses a change.
    const std::vector<Case> cases = {
        {"a move", [](Tree& t) { t.shape->x = 1; }, true},
        {"a scale", [](Tree& t) { t.group->scaleY = 2; }, true},
        {"a turn", [](Tree& t) { t.bitmap->rotation = 90; }, true},
        {"a fade", [](Tree& t) { t.text->alpha = 0.5; }, true},
        {"a tint", [](Tree& t) { t.shape->colorTransform.setColor(0xFF0000); }, true},
        {"hiding", [](Tree& t) { t.shape->visible = false; }, true},
        {"showing", [](Tree& t) { t.hidden->visible = true; }, true},
        {"a new drawing", [](Tree& t) { t.shape->graphics.drawCircle(5, 5, 2); }, true},
        {"other pixels", [](Tree& t) { t.bitmap->setBitmapData(std::make_shared<rt::BitmapData>(2, 2, 0xFF00FF00u)); },
         true},
        {"smoothing", [](Tree& t) { t.bitmap->smoothing = false; }, true},
        {"a new text", [](Tree& t) { t.text->setText("所持金!"); }, true},
        {"the same text set again", [](Tree& t) { t.text->setText("所持金"); }, true},
        {"a text box", [](Tree& t) { t.text->setSize(300, 40); }, true},
        {"wrapping", [](Tree& t) { t.text->wordWrap = true; }, true},
        {"a moved mask", [](Tree& t) { t.mask->x = 5; }, true},
        {"the order of children", [](Tree& t) { t.root->setChildIndex(t.text.get(), 0); }, true},
        {"a removed child", [](Tree& t) { t.group->removeChild(t.bitmap.get()); }, true},
        {"an added child", [](Tree& t) { t.root->addChild(std::make_shared<rt::Shape>()); }, true},
        {"a hidden node's move", [](Tree& t) { t.hidden->x = 100; }, false},
        {"a hidden node's drawing", [](Tree& t) { t.hidden->graphics.drawRect(0, 0, 5, 5); }, false},
        {"names and input flags", [](Tree& t) {
             // These decide how a node is found and who gets the input, not how it looks, so the
             // value has to stay.
             t.shape->name = "renamed";
             t.shape->mouseEnabled = false;
             t.group->mouseChildren = false;
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tree for each case keeps one change from hiding another. Values are compared only
        // within one tree, because the revisions in a second tree differ even if it is built
        // alike.
        Tree t;
        const uint64_t before = rt::drawnState(*t.root);
        EXPECT_EQ(rt::drawnState(*t.root), before);  // a still tree keeps its value
        c.change(t);
        // Comparing the outcome with c.shows tests both directions: a visible change must alter
        // the value and an invisible one must not.
        EXPECT_EQ(rt::drawnState(*t.root) != before, c.shows);
    }
}

// Drawings and texts take revisions no other one has had, so a new object where an old one
// stood never passes for it.
TEST(DrawnState, LikeDrawingsInOtherObjectsHaveOtherRevisions) {
    // Two shapes with the same single rectangle, and below two fields with the same text, must
    // still differ. Otherwise a node swapped for a similar one could keep the old value.
    rt::Shape a, b;
    a.graphics.drawRect(0, 0, 1, 1);
    b.graphics.drawRect(0, 0, 1, 1);
    EXPECT_NE(a.graphics.version(), b.graphics.version());
    rt::TextField s, t;
    s.setText("a");
    t.setText("a");
    EXPECT_NE(s.version(), t.version());
    EXPECT_NE(rt::BitmapData(1, 1, 0u).revision(), rt::BitmapData(1, 1, 0u).revision());
}

}  // namespace
