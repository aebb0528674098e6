#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/text_field.h"
#include "platform/display/timeline.h"

namespace rt {

class Graphics;

// One drawing command of a shape child, as authored.
struct ShapeCommand {
    enum class Kind { Rect, RoundRect, Circle, Ellipse, Polygon } kind = Kind::Rect;
    std::vector<double> args;  // rect/ellipse: x y w h; roundRect: x y w h r; circle: cx cy r
    std::vector<Point> points;
    std::optional<uint32_t> fill;
    double fillAlpha = 1;
    double lineWidth = 0;
    uint32_t lineColor = 0;
    double lineAlpha = 1;
};

struct TextDef {
    std::string text;
    bool html = false;
    TextFormat format;
    double width = 100, height = 30;
    bool wrap = false;
    AutoSize autoSize = AutoSize::None;
};

// A child instance of a clip symbol.
struct ChildDef {
    enum class Kind { Shape, Text, Symbol, Bitmap } kind = Kind::Shape;
    std::string name;
    std::vector<ShapeCommand> shape;
    TextDef text;
    std::string symbol;  // clip or bitmap symbol
    bool visible = true;
    bool mouseEnabled = true;
    std::optional<bool> mouseChildren;  // unset: the symbol's own
    Layer layer;  // child index set by position; keys hold the authored states
};

struct BitmapDef {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
};

// A symbol of the library: a clip with a timeline, or a bitmap.
struct ClipDef {
    std::string linkage;
    std::string file;
    std::string className;
    bool isBitmap = false;
    BitmapDef bitmap;
    std::shared_ptr<Timeline> timeline;
    std::vector<ChildDef> children;
    bool mouseChildren = true;
};

// Draws authored commands into a Graphics.
void drawCommands(Graphics& g, const std::vector<ShapeCommand>& commands);

}  // namespace rt
