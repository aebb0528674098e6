/*
 * Walks the shown part of a display tree depth first and mixes what it meets into one running
 * 64-bit value. The walk feeds in addresses, flags, numbers and content revisions rather than
 * pixels or vertices, so its cost follows the number of nodes. Each value is mixed into the result
 * of those before it, so the order of the calls is part of the outcome.
 */
#include "platform/display/drawn_state.h"

#include <bit>

#include "platform/display/bitmap.h"
#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace rt {
namespace {

class Fingerprint {
public:
    void add(uint64_t v) {
        // splitmix64's finaliser over the running value: every bit of v reaches every bit.
        uint64_t z = (h_ ^ v) + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        h_ = z ^ (z >> 31);
    }
    // Taken by its bits, so 0.0 and -0.0 count as different although they compare equal.
    void add(double v) { add(std::bit_cast<uint64_t>(v)); }
    void add(const void* p) { add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    void add(const ColorTransform& c) {
        for (double v : {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier, c.redOffset,
                         c.greenOffset, c.blueOffset, c.alphaOffset})
            add(v);
    }
    void add(const Matrix& m) {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0;
};

void visit(const DisplayObject& o, Fingerprint& f) {
    f.add(&o);
    f.add(uint64_t{o.visible});
    // The flag goes in before the return, so hiding a node changes the value, while later changes
    // below it do not.
    if (!o.visible) return;
    for (double v : {o.x, o.y, o.scaleX, o.scaleY, o.rotation, o.alpha}) f.add(v);
    f.add(o.colorTransform);
    f.add(uint64_t{o.isMask()});
    if (const auto& mask = o.mask()) {
        // A mask clips by its bounds where it stands, wherever it is in the tree.
        visit(*mask, f);
        f.add(mask->concatenatedMatrix());
    }
    if (auto* s = dynamic_cast<const Shape*>(&o)) {
        f.add(s->graphics.version());
    } else if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
        f.add(b->bitmapData() ? b->bitmapData()->revision() : 0);
        f.add(uint64_t{b->smoothing});
    } else if (auto* t = dynamic_cast<const TextField*>(&o)) {
        f.add(t->version());
        // Two flags share one number: wrapping without multiline gives 2, both together give 3.
        f.add(uint64_t{t->wordWrap} << 1 | uint64_t{t->multiline});
        f.add(t->fieldWidth());
        f.add(t->fieldHeight());
    } else if (auto* c = dynamic_cast<const Container*>(&o)) {
        // The count comes before the children, so the same nodes nested differently feed in a
        // different sequence.
        f.add(static_cast<uint64_t>(c->numChildren()));
        for (const auto& child : c->children()) visit(*child, f);
    }
}

}  // namespace

uint64_t drawnState(const DisplayObject& root) {
    Fingerprint f;
    visit(root, f);
    return f.value();
}

}  // namespace rt
