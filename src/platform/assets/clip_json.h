#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/clip_def.h"

namespace rt {

// The most frames a symbol may have; frame numbers are whole numbers from 1 to this.
inline constexpr int kMaxClipFrames = 100'000;

// Parses one clip definition file (several symbols). Errors name the file, the symbol and the
// field.
//
// {
//   "symbols": {
//     "Name": {
//       "class": "Name",               optional class name (default: the linkage name)
//       "frames": 76,                  frame count (default 1)
//       "labels": {"loop": 20},        frame labels
//       "mouseChildren": true,
//       "children": [                  back to front
//         {"name": "bg", "shape": [{"rect": [0, 0, 640, 960], "fill": "#203040"}]},
//         {"name": "btn", "symbol": "Button", "x": 100, "y": 200},
//         {"name": "label_txt", "text": {"text": "Tap", "size": 30, "color": "#FFFFFF",
//                                         "width": 300, "height": 40, "align": "center"}},
//         {"name": "pic", "bitmap": "Icon"},
//         ... every child may carry "x" "y" "scaleX" "scaleY" "rotation" "alpha" "visible"
//         "mouseEnabled" "mouseChildren", "frames": [first, last] (present on), and
//         "keys": [{"frame": 10, "x": 5, "tween": true}, {"frame": 20, "x": 50}]
//       ]
//     },
//     "Icon": {"bitmap": {"palette": {".": "#00000000", "r": "#FF0000"}, "rows": ["r.r", ".r."]}}
//   }
// }
// Shape commands: "rect" [x y w h], "roundRect" [x y w h r], "circle" [cx cy r],
// "ellipse" [x y w h], "poly" [[x, y], ...]; with "fill" "#RRGGBB", "fillAlpha",
// "line" [width, "#RRGGBB", alpha].
std::map<std::string, std::shared_ptr<const ClipDef>> parseClipFile(std::string_view json, const std::string& file);

}  // namespace rt
