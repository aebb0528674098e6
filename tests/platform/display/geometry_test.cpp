/*
 * Places boxes in nested containers and checks bounds, coordinate conversion and the handling of
 * children. Bounds are asked for in the object's own space, its parent's and the root's, so each
 * transform on the way has to be applied once and in order.
 */
#include <gtest/gtest.h>

#include "platform/display/container.h"
#include "platform/display/shape.h"

namespace {

using rt::Container;
using rt::Rect;
using rt::Shape;

std::shared_ptr<Shape> box(double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(0xFF0000);
    s->graphics.drawRect(0, 0, w, h);
    s->graphics.endFill();
    return s;
}

// Allows a tiny error, because turning by 90 degrees goes through sine and cosine and need not
// give whole numbers.
void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(Bounds, AfterRotationAndScaleInAnySpace) {
    auto root = std::make_shared<Container>();
    auto holder = std::make_shared<Container>();
    holder->x = 100;
    holder->y = 50;
    holder->scaleX = 2;
    root->addChild(holder);
    auto s = box(10, 20);
    s->rotation = 90;  // (0,0)-(10,20) turns into (-20,0)-(0,10)
    holder->addChild(s);

    expectRect(s->getBounds(), 0, 0, 10, 20);            // own space
    expectRect(s->getBounds(holder.get()), -20, 0, 20, 10);
    // The holder maps x to 100 + 2x and y to 50 + y, so -20 to 0 becomes 60 to 100 and 0 to 10
    // becomes 50 to 60.
    expectRect(s->getBounds(root.get()), 60, 50, 40, 10);  // scaled by 2 in x, moved
    expectRect(holder->getBounds(root.get()), 60, 50, 40, 10);
    // The width is measured in the parent's space: the turn makes the height of 20 the width, and
    // the holder's scale stays out.
    EXPECT_NEAR(s->width(), 20, 1e-9);

    // The turn takes (10, 0) to (0, 10), and the holder then moves that to (100, 60).
    auto p = s->localToGlobal({10, 0});
    EXPECT_NEAR(p.x, 100, 1e-9);
    EXPECT_NEAR(p.y, 60, 1e-9);
    auto back = s->globalToLocal(p);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);

    s->rotation = 45;
    Rect r = s->getBounds(holder.get());
    EXPECT_NEAR(r.width, (10 + 20) / std::sqrt(2.0), 1e-9);
}

TEST(Bounds, EmptyContainerAndMasksOutOfBounds) {
    auto c = std::make_shared<Container>();
    c->x = 7;
    // The container's own x of 7 does not show, as these bounds are in its own space.
    expectRect(c->getBounds(), 0, 0, 0, 0);
    auto m = box(5, 5);
    auto big = box(100, 100);
    c->addChild(big);
    c->addChild(m);
    big->setMask(m);
    // The mask neither adds to the bounds nor cuts them down to its 5 by 5.
    expectRect(c->getBounds(), 0, 0, 100, 100);
}

TEST(Container, ReparentIndexAndPaths) {
    auto a = std::make_shared<Container>();
    auto b = std::make_shared<Container>();
    auto s = box(1, 1);
    s->name = "s";
    b->name = "b";
    a->addChild(s);
    a->addChild(b);
    EXPECT_EQ(a->getChildIndex(s.get()), 0);
    b->addChild(s);  // moves it
    EXPECT_EQ(a->numChildren(), 1);
    EXPECT_EQ(a->find("b.s"), s.get());
    EXPECT_EQ(a->find("b.x"), nullptr);
    auto t = box(1, 1);
    b->addChildAt(t, 0);
    // Index 5 lies past the two children, so the child goes to the last place, 1.
    b->setChildIndex(t.get(), 5);
    EXPECT_EQ(b->getChildAt(1), t.get());
    // contains looks through all levels, while removeChild takes only direct children and gives
    // null for others.
    EXPECT_TRUE(a->contains(t.get()));
    EXPECT_EQ(a->removeChild(t.get()), nullptr);  // not a's own child
}

}  // namespace
