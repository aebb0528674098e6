/*
 * Binds the stress box's two text fields and stores the percentage after capping, so 1200 is both
 * shown and returned by `stress()` as 999.
 */
#include "ui/hud/header/stress_mc.h"

#include <algorithm>
#include <string>

#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "app/ui/art_child.h"

namespace zelko {

StressMC::StressMC(rt::Clip& art)
    : art_(art),
      perText_(artChild<rt::TextField>(art, "per_txt")),
      fumanText_(artChild<rt::TextField>(art, "fumanMC.in_txt")) {}

void StressMC::setStress(int32_t v) {
    stress_ = std::min(v, stress_limit);
    perText_.setText(std::to_string(stress_) + "%");
}

}  // namespace zelko
