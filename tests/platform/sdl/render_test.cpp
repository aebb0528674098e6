#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/display/bitmap.h"
#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/ttf_text_metrics.h"

namespace rt::sdl {
namespace {

testing::AssertionResult colourNear(uint32_t px, uint32_t want, int tolerance = 4) {
    for (int shift : {16, 8, 0}) {
        int got = (px >> shift) & 0xFF, exp = (want >> shift) & 0xFF;
        if (std::abs(got - exp) > tolerance)
            return testing::AssertionFailure() << std::hex << "pixel 0x" << (px & 0xFFFFFF) << ", want 0x" << want;
    }
    return testing::AssertionSuccess();
}

std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t rgb, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(rgb, alpha);
    s->graphics.drawRect(x, y, w, h);
    s->graphics.endFill();
    return s;
}

// Left half opaque magenta, right half cyan at half alpha.
std::shared_ptr<const BitmapData> halves() {
    std::vector<uint32_t> px(40 * 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) px[y * 40 + x] = x < 20 ? 0xFFFF00FF : 0x8000FFFF;
    return std::make_shared<BitmapData>(40, 40, std::move(px));
}

std::shared_ptr<Bitmap> bitmapAt(std::shared_ptr<const BitmapData> data, double x, double y, double rotation) {
    auto b = std::make_shared<Bitmap>(std::move(data));
    b->smoothing = false;
    b->x = x;
    b->y = y;
    b->scaleX = b->scaleY = 2;  // 80 by 80
    b->rotation = rotation;
    return b;
}

class RenderTest : public testing::Test {
protected:
    static void SetUpTestSuite() { TtfTextMetrics::installJapanese(); }
    static void TearDownTestSuite() { TextMetrics::install(nullptr); }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>();

    std::shared_ptr<TextField> text(double x, double y, const std::string& s, uint32_t colour) {
        auto t = std::make_shared<TextField>();
        t->defaultTextFormat.size = 32;
        t->defaultTextFormat.color = colour;
        t->x = x;
        t->y = y;
        t->setSize(300, 60);
        t->setText(s);
        stage->addChild(t);
        return t;
    }
};

// Non-white pixels in a rectangle of the image.
int inked(const Image& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += (img.at(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

TEST_F(RenderTest, DrawsShapesBitmapsTextAndMasksAtTheirPlaces) {
    stage->addChild(rect(20, 20, 100, 100, 0xFF0000));

    auto blue = rect(-50, -25, 100, 50, 0x0000FF);  // turned upright by the rotation
    blue->x = 320;
    blue->y = 100;
    blue->rotation = 90;
    stage->addChild(blue);

    // Alpha multiplies down the tree: a half-alpha parent over green and over white.
    stage->addChild(rect(20, 200, 100, 100, 0x00FF00));
    auto fade = std::make_shared<Container>();
    fade->alpha = 0.5;
    fade->addChild(rect(70, 200, 100, 100, 0x000000));
    stage->addChild(fade);

    // Colour transforms concatenate: the child's tint goes through the parent's multipliers.
    auto tinted = std::make_shared<Container>();
    tinted->colorTransform.greenMultiplier = 0.5;
    tinted->colorTransform.blueMultiplier = 0;
    tinted->addChild(rect(200, 200, 60, 60, 0xFFFFFF));
    auto child = rect(300, 200, 60, 60, 0xFFFFFF);
    child->colorTransform.setColor(0x00FFFF);
    tinted->addChild(child);
    stage->addChild(tinted);

    text(20, 320, "監獄 Prison", 0xFF0000);

    auto data = halves();
    stage->addChild(bitmapAt(data, 400, 400, 0));
    stage->addChild(bitmapAt(data, 560, 400, 90));  // covers x 480..560, its left half on top
    auto green = bitmapAt(data, 400, 500, 0);
    green->colorTransform.setColor(0x00FF00);  // an offset: the pixels are baked
    stage->addChild(green);

    // The mask limits the yellow band to its box and is not drawn itself.
    auto band = rect(0, 600, 640, 100, 0xFFFF00);
    auto mask = rect(100, 620, 50, 50, 0x000000);
    stage->addChild(mask);
    band->setMask(mask);
    stage->addChild(band);

    auto hidden = rect(0, 800, 640, 100, 0x000000);
    hidden->visible = false;
    stage->addChild(hidden);

    const Image img = renderToImage(*stage, 640, 960);

    EXPECT_TRUE(colourNear(img.at(70, 70), 0xFF0000));
    EXPECT_TRUE(colourNear(img.at(320, 140), 0x0000FF));   // inside only when turned
    EXPECT_TRUE(colourNear(img.at(360, 100), 0xFFFFFF));   // inside only when not turned
    EXPECT_TRUE(colourNear(img.at(45, 250), 0x00FF00));
    EXPECT_TRUE(colourNear(img.at(95, 250), 0x008000));    // half black over green
    EXPECT_TRUE(colourNear(img.at(145, 250), 0x808080));   // half black over white
    EXPECT_TRUE(colourNear(img.at(230, 230), 0xFF8000));
    EXPECT_TRUE(colourNear(img.at(330, 230), 0x008000));
    EXPECT_TRUE(colourNear(img.at(420, 440), 0xFF00FF));
    EXPECT_TRUE(colourNear(img.at(460, 440), 0x80FFFF));   // half cyan over white
    EXPECT_TRUE(colourNear(img.at(520, 420), 0xFF00FF));
    EXPECT_TRUE(colourNear(img.at(520, 460), 0x80FFFF));
    EXPECT_TRUE(colourNear(img.at(420, 540), 0x00FF00));
    EXPECT_TRUE(colourNear(img.at(460, 540), 0x80FF80));   // the tint keeps the half alpha
    EXPECT_TRUE(colourNear(img.at(125, 645), 0xFFFF00));
    EXPECT_TRUE(colourNear(img.at(300, 650), 0xFFFFFF));
    EXPECT_TRUE(colourNear(img.at(300, 850), 0xFFFFFF));

    // The text inks its box, in its own colour, and nothing below it.
    EXPECT_GT(inked(img, 20, 320, 320, 380), 200);
    EXPECT_EQ(inked(img, 20, 380, 320, 395), 0);
    bool red = false;
    for (int y = 320; y < 380 && !red; ++y)
        for (int x = 20; x < 320 && !red; ++x) red = colourNear(img.at(x, y), 0xFF0000, 8);
    EXPECT_TRUE(red);
}

// Rectangles on whole pixels and unscaled, untinted bitmaps and text on whole pixels are
// filled and copied rather than drawn as triangles; the pixels must be those of the triangles,
// which the same layer moved off whole pixels by a hair (1/8192 of a pixel) draws.
TEST_F(RenderTest, FilledRectanglesAndPlainCopiesDrawTheTrianglesPixels) {
    auto layer = std::make_shared<Container>();
    stage->addChild(layer);
    layer->addChild(rect(0, 0, 640, 960, 0x203040));
    layer->addChild(rect(10, 10, 300, 200, 0xFF8000));
    layer->addChild(rect(100.5, 50.25, 100, 100, 0x00FF00));
    auto pair = rect(20, 300, 50, 50, 0x0000FF);
    pair->graphics.beginFill(0xFFFF00);
    pair->graphics.drawRect(60, 320, 90, 10);
    layer->addChild(pair);
    layer->addChild(rect(400, 400, 120, 80, 0xFFFFFF, 0.5));
    auto plain = std::make_shared<Bitmap>(halves());
    plain->x = 200;
    plain->y = 250;
    layer->addChild(plain);
    auto t = text(20, 700, "所持金 1,500", 0xFFFFFF);
    layer->addChild(t);

    const Image fast = renderToImage(*stage, 640, 960);
    layer->x = 1.0 / 8192;
    const Image triangles = renderToImage(*stage, 640, 960);
    ASSERT_EQ(fast.pixels.size(), triangles.pixels.size());
    int differing = 0;
    for (size_t i = 0; i < fast.pixels.size(); ++i) differing += fast.pixels[i] != triangles.pixels[i];
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(colourNear(fast.at(15, 15), 0xFF8000, 0));
    EXPECT_TRUE(colourNear(fast.at(205, 255), 0xFF00FF, 0));
}

TEST_F(RenderTest, LetterboxesTheStageIntoOtherSizes) {
    stage->addChild(rect(0, 0, 640, 960, 0x0000FF));
    stage->addChild(rect(20, 20, 100, 100, 0xFF0000));
    auto outside = rect(-100, 0, 100, 960, 0x00FF00);  // off the stage: not in the bars
    stage->addChild(outside);

    const Image wide = renderToImage(*stage, 1280, 960);  // scale 1, bars of 320 either side
    EXPECT_TRUE(colourNear(wide.at(320 + 70, 70), 0xFF0000));
    EXPECT_TRUE(colourNear(wide.at(250, 500), 0x000000));
    EXPECT_TRUE(colourNear(wide.at(1280 - 20, 500), 0x000000));

    const Image tall = renderToImage(*stage, 320, 960);  // scale 0.5, bars of 240 above and below
    EXPECT_TRUE(colourNear(tall.at(35, 240 + 35), 0xFF0000));
    EXPECT_TRUE(colourNear(tall.at(200, 400), 0x0000FF));
    EXPECT_TRUE(colourNear(tall.at(160, 100), 0x000000));
    EXPECT_TRUE(colourNear(tall.at(160, 900), 0x000000));
}

TEST_F(RenderTest, SavesThePngItRenders) {
    stage->addChild(rect(20, 20, 100, 100, 0xFF0000));
    const auto path = std::filesystem::path(testing::TempDir()) / "zelko_render_test.png";
    renderToPng(*stage, 320, 480, path);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(argb->w, 320);
    ASSERT_EQ(argb->h, 480);
    auto px = [&](int x, int y) { return static_cast<uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x]; };
    EXPECT_TRUE(colourNear(px(35, 35), 0xFF0000));
    EXPECT_TRUE(colourNear(px(200, 200), 0xFFFFFF));
    SDL_FreeSurface(argb);
    std::filesystem::remove(path);

    EXPECT_THROW(renderToPng(*stage, 32, 32, "/nonexistent-dir/x.png"), std::runtime_error);
}

// A renderer kept across frames, as the window keeps it.
class RendererCacheTest : public RenderTest {
protected:
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(target, FontSet::japanese());

    ~RendererCacheTest() override {
        renderer.reset();
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
    }
    void frame() {
        renderer->drawFrame(*stage);
        SDL_RenderFlush(target);
    }
    int inkedNow(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += (static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
};

TEST_F(RendererCacheTest, FreesTexturesOfDeadBitmapsAndUndrawnTextAndRedrawsChangedText) {
    auto bmp = bitmapAt(halves(), 0, 0, 0);
    stage->addChild(bmp);
    auto field = text(20, 320, "Prison", 0x000000);
    frame();
    const size_t withBoth = renderer->cachedTextures();
    EXPECT_GE(withBoth, 2u);
    EXPECT_GT(inkedNow(20, 320, 320, 380), 100);

    field->setText("");
    frame();
    EXPECT_EQ(inkedNow(20, 320, 320, 380), 0);  // not the old texture

    field->setText("Prison");
    field->visible = false;
    frame();
    EXPECT_EQ(renderer->cachedTextures(), 1u);  // the bitmap's

    stage->removeChild(bmp.get());
    bmp.reset();  // the last holder of its data
    frame();
    EXPECT_EQ(renderer->cachedTextures(), 0u);
}

}  // namespace
}  // namespace rt::sdl
