#pragma once
#include <cstdint>

#include "ui/hud/menu/picture_holder.h"

namespace rt {
class Clip;
class DisplayObject;
class TextField;
}  // namespace rt

namespace zelko {

class MenuHost;
class SAVEDATA;

// The detail panel of a prisoner kind: its rank from the number held, the progress towards the
// next rank, and what one prisoner uses and earns. A rank that changed since the last load of
// the same kind plays the up or down effect.
class PrisonerPanel {
public:
    // Binds `shujinMenu`; the cost template and both effects hidden, the gauge's bar at full.
    explicit PrisonerPanel(rt::Clip& panel);
    void load(int32_t kind, const SAVEDATA& save, MenuHost& host);
    // A new kind was tapped: its first load plays no effect.
    void forgetRank() { prisonerLv = 0; }
    int32_t rank() const { return prisonerLv; }

    rt::Clip& clip;

private:
    rt::TextField &name_txt, &lv_txt, &gauge_txt, &cost_tmp, &cost_txt, &now_product_txt;
    rt::DisplayObject& bar_;
    rt::Clip &_upper, &_downer;
    PictureHolder picture_;
    int32_t prisonerLv = 0;
};

}  // namespace zelko
