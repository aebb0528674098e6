/*
 * Fills a guard kind's detail panel from its master row and the save; the constructor binds the
 * text fields once and each load overwrites them.
 */
#include "ui/hud/menu/guard_panel.h"

#include <algorithm>
#include <string>

#include "data/records/char_factory.h"
#include "data/state/savedata.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "app/ui/art_child.h"

namespace zelko {

GuardPanel::GuardPanel(rt::Clip& panel)
    : clip(panel),
      name_txt(artChild<rt::TextField>(panel, "name_txt")),
      cost_txt(artChild<rt::TextField>(panel, "cost_txt")),
      value_txt(artChild<rt::TextField>(panel, "value_txt")),
      before_txt(artChild<rt::TextField>(panel, "before_txt")),
      after_txt(artChild<rt::TextField>(panel, "after_txt")),
      use_txt(artChild<rt::TextField>(panel, "use_txt")),
      picture_(artChild<rt::Container>(panel, "_img")) {}

// The row is checked before the first write, so an unknown kind throws and leaves the panel as it
// was.
void GuardPanel::load(int32_t n, const SAVEDATA& save) {
    auto row = CharFactory::getKanshuNouryokuMasta(n);
    if (!row) throw rt::GameError("GuardPanel: no guard kind " + std::to_string(n));
    const int32_t p = row->getPerformance();
    name_txt.setText(row->getName());
    cost_txt.setText("\\" + std::to_string(row->getCost()) + "/日");
    value_txt.setText("-" + std::to_string(p));
    // The base unclamped above, so that a guard's effect shows past the display limit.
    const int64_t base = save.getStressBaseTrue();
    before_txt.setText(std::to_string(std::min<int64_t>(base, kStressLimit)));
    // Subtracts from the full base and clamps afterwards: with a base of 10050 and p of 100 the
    // panel shows 9999 before and 9950 after, not 9899.
    after_txt.setText(std::to_string(std::clamp<int64_t>(base - p, -kStressLimit, kStressLimit)));
    use_txt.setText(std::to_string(save.haveKanshu(n)) + "人");
    picture_.show(BitMapMasta::getInstance().getKanshuShopImg(n));
}

}  // namespace zelko
