#pragma once
#include <algorithm>
#include <cmath>

#include "platform/display/geometry.h"

namespace rt::sdl {

// The stage fitted into an output area with its aspect kept: scaled as large as fits and
// centred on whole pixels (so unscaled art stays sharp), the rest left as bars.
struct Letterbox {
    double scale = 1, offsetX = 0, offsetY = 0;
    double stageWidth = 640, stageHeight = 960;

    // Sizes below one pixel count as one, so the mapping always inverts.
    static Letterbox fit(double outWidth, double outHeight, double stageWidth = 640, double stageHeight = 960) {
        outWidth = std::max(outWidth, 1.0);
        outHeight = std::max(outHeight, 1.0);
        stageWidth = std::max(stageWidth, 1.0);
        stageHeight = std::max(stageHeight, 1.0);
        const double s = std::min(outWidth / stageWidth, outHeight / stageHeight);
        return {s, std::floor((outWidth - stageWidth * s) / 2), std::floor((outHeight - stageHeight * s) / 2), stageWidth,
                stageHeight};
    }

    Matrix stageToOutput() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
    Point toStage(Point output) const { return {(output.x - offsetX) / scale, (output.y - offsetY) / scale}; }
    // The stage's area in output pixels.
    Rect stageRect() const { return {offsetX, offsetY, stageWidth * scale, stageHeight * scale}; }
};

}  // namespace rt::sdl
