// Cost of the runtime's frame step on a tree the size of the busy game screen (1,226 nodes:
// sections of containers holding shapes and clips, most of them stopped), with no listener
// on the frame event: what every frame pays before the game's own step.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/runtime/headless_runtime.h"

namespace {

std::shared_ptr<rt::Clip> clip(int frames, bool playing) {
    auto tl = std::make_shared<rt::Timeline>();
    tl->totalFrames = frames;
    auto c = std::make_shared<rt::Clip>(tl, std::vector<std::shared_ptr<rt::DisplayObject>>{});
    if (!playing) c->stop();
    return c;
}

// 1 + 6 * (1 + 20 * (1 + 8)) + 145 = 1,226 nodes, 6 * 20 * 2 + 145 = 385 of them clips.
void busyTree(rt::Stage& stage) {
    for (int s = 0; s < 6; ++s) {
        auto section = std::make_shared<rt::Container>();
        for (int g = 0; g < 20; ++g) {
            auto group = clip(1, false);
            for (int i = 0; i < 7; ++i) group->addChild(std::make_shared<rt::Shape>());
            group->addChild(clip(12, g % 4 == 0));
            section->addChild(group);
        }
        stage.addChild(section);
    }
    for (int i = 0; i < 145; ++i) stage.addChild(clip(24, i % 3 == 0));
}

void BM_FrameStepOfABusyTree(benchmark::State& state) {
    rt::HeadlessRuntime runtime;
    busyTree(runtime.stage());
    for (auto _ : state) runtime.runFrame();
}
BENCHMARK(BM_FrameStepOfABusyTree)->Unit(benchmark::kMicrosecond);

// The same with one clip added and one removed every frame.
void BM_FrameStepOfAChangingTree(benchmark::State& state) {
    rt::HeadlessRuntime runtime;
    busyTree(runtime.stage());
    auto spare = clip(4, true);
    for (auto _ : state) {
        if (spare->parent()) spare->removeFromParent();
        else runtime.stage().addChild(spare);
        runtime.runFrame();
    }
}
BENCHMARK(BM_FrameStepOfAChangingTree)->Unit(benchmark::kMicrosecond);

}  // namespace
