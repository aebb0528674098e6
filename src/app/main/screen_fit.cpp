/*
 * Works out how much shows around the stage by keeping one stage side and scaling the other with
 * the screen's ratio.
 */
#include "app/main/screen_fit.h"

#include <algorithm>

#include "platform/base/int32.h"
#include "platform/runtime/device.h"

namespace zelko {

VisibleSize fitScreen(const rt::Device& device) {
    VisibleSize v;
    if (device.os.find("Windows") != std::string::npos || device.os.find("Linux") != std::string::npos) return v;
    // Keeps the divisions below away from zero; the plain stage size is returned.
    if (device.screenWidth <= 0 || device.screenHeight <= 0) return v;
    double w = device.screenWidth, h = device.screenHeight;
    double screenRatio = h / w, stageRatio = 960.0 / 640.0;
    // 1536 by 2048 gives 0.75 * 960 = 720 wide; 1080 by 2400 gives 1422 high, cut to 1160.
    if (screenRatio < stageRatio) v.width = rt::toInt32(w / h * 960);
    else if (screenRatio > stageRatio) v.height = std::min(rt::toInt32(h / w * 640), 1160);
    return v;
}

}  // namespace zelko
