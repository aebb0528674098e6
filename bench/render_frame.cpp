// Cost of one frame drawn by the SDL renderer into a software surface (what screenshots and
// CI use; a window normally gets a hardware renderer): a busy screen of shapes, bitmaps and
// text with its textures cached, and the same with every text changing each frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/sdl/ttf_text_metrics.h"
#include "software_target.h"

namespace {

struct Scene {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>();
    std::vector<std::shared_ptr<rt::TextField>> texts;

    Scene() {
        auto bg = std::make_shared<rt::Shape>();
        bg->graphics.beginFill(0x1B2A3A);
        bg->graphics.drawRect(0, 0, 640, 960);
        stage->addChild(bg);
        auto icon = std::make_shared<const rt::BitmapData>(64, 64, 0xC0FF8040u);
        for (int i = 0; i < 100; ++i) {
            auto s = std::make_shared<rt::Shape>();
            s->graphics.beginFill(0x3080C0 + i, i % 2 ? 0.6 : 1.0);
            s->graphics.drawRoundRect(0, 0, 60, 40, 12, 12);
            s->x = (i % 10) * 64;
            s->y = (i / 10) * 90;
            s->rotation = i * 3;
            stage->addChild(s);
        }
        for (int i = 0; i < 20; ++i) {
            auto b = std::make_shared<rt::Bitmap>(icon);
            b->x = (i % 5) * 128;
            b->y = 40 + (i / 5) * 200;
            stage->addChild(b);
        }
        for (int i = 0; i < 20; ++i) {
            auto t = std::make_shared<rt::TextField>();
            t->defaultTextFormat.size = 24;
            t->defaultTextFormat.color = 0xFFFFFF;
            t->setSize(300, 40);
            t->x = (i % 2) * 320;
            t->y = (i / 2) * 96;
            t->setText("所持金 " + std::to_string(i * 1000) + " 円");
            stage->addChild(t);
            texts.push_back(t);
        }
    }
};

void drawFrames(benchmark::State& state, bool changeTexts) {
    rt::sdl::TtfTextMetrics::installJapanese();
    bench::SoftwareTarget frame;
    Scene scene;
    int n = 0;
    for (auto _ : state) {
        if (changeTexts)
            for (auto& t : scene.texts) t->setText("所持金 " + std::to_string(++n) + " 円");
        frame.draw(*scene.stage);
    }
}

void BM_FrameCached(benchmark::State& state) { drawFrames(state, false); }
void BM_FrameNewTexts(benchmark::State& state) { drawFrames(state, true); }

}  // namespace

BENCHMARK(BM_FrameCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameNewTexts)->Unit(benchmark::kMillisecond);
