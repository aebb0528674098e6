#pragma once
#include <cstdint>

#include "ui/hud/menu/picture_holder.h"

namespace rt {
class Clip;
class TextField;
}  // namespace rt

namespace zelko {

class SAVEDATA;

// The detail panel of a guard kind: its daily wage, the stress one guard takes off, the stress
// base before and after one more, and the number held.
class GuardPanel {
public:
    static constexpr int32_t kStressLimit = 9999;

    explicit GuardPanel(rt::Clip& panel);
    void load(int32_t kind, const SAVEDATA& save);

    rt::Clip& clip;

private:
    rt::TextField &name_txt, &cost_txt, &value_txt, &before_txt, &after_txt, &use_txt;
    PictureHolder picture_;
};

}  // namespace zelko
