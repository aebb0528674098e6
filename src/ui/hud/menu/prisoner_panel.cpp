/*
 * Fills the panel from the rank the save holds for a kind, and compares that rank with the one
 * kept from the previous load to choose an effect. The kept rank is not tied to a kind, so
 * forgetRank() has to run before another kind is loaded, or the ranks of two kinds would be
 * compared. The two records of the rank are written as text and then handed to the host as
 * previews.
 */
#include "ui/hud/menu/prisoner_panel.h"

#include <algorithm>
#include <string>

#include "data/records/char_factory.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "app/ui/art_child.h"
#include "ui/hud/menu/menu_host.h"
#include "ui/hud/menu/panel_text.h"

namespace zelko {
namespace {

// A one-shot effect: hidden at rest, shown and played from frame 1, hidden again at its end.
void bindEffect(rt::Clip& effect) {
    effect.visible = false;
    effect.stop();
    rt::Clip* e = &effect;
    // The script sits on the last frame, so a played effect halts and hides there until
    // playEffect() shows it again.
    effect.addFrameScript(effect.totalFrames(), [e] {
        e->stop();
        e->visible = false;
    });
}

void playEffect(rt::Clip& effect) {
    effect.visible = true;
    effect.gotoAndPlay(1);
}

}  // namespace

PrisonerPanel::PrisonerPanel(rt::Clip& panel)
    : clip(panel),
      name_txt(artChild<rt::TextField>(panel, "name_txt")),
      lv_txt(artChild<rt::TextField>(panel, "lv_txt")),
      gauge_txt(artChild<rt::TextField>(panel, "gauge.gauge_txt")),
      cost_tmp(artChild<rt::TextField>(panel, "cost_tmp")),
      cost_txt(artChild<rt::TextField>(panel, "cost_txt")),
      now_product_txt(artChild<rt::TextField>(panel, "now_product_txt")),
      bar_(artChild(panel, "gauge._in")),
      _upper(artChild<rt::Clip>(panel, "_upper")),
      _downer(artChild<rt::Clip>(panel, "_downer")),
      picture_(artChild<rt::Container>(panel, "_img")) {
    cost_tmp.visible = false;
    bindEffect(_upper);
    bindEffect(_downer);
}

void PrisonerPanel::load(int32_t n, const SAVEDATA& save, MenuHost& host) {
    // A previous rank of 0 means there is nothing to compare: 0 to 3 plays nothing, 2 to 3 plays
    // the sound and `_upper`, 3 to 2 plays `_downer` without a sound.
    const int32_t previous = prisonerLv;
    prisonerLv = save.getPrisonerLv(n);
    if (previous != 0 && prisonerLv > previous) {
        host.playSE("rankupSound");
        playEffect(_upper);
    } else if (previous != 0 && prisonerLv < previous) {
        playEffect(_downer);
    }

    auto kind = CharFactory::getCharMasta(n);
    auto u = kind->getCapacity(prisonerLv);
    auto w = kind->getSeisanryo(prisonerLv);
    // Both records are read below, so a rank that lacks either ends the load before any text is
    // written.
    if (!u || !w) throw rt::GameError("PrisonerPanel: kind " + std::to_string(n) + " has no rank " + std::to_string(prisonerLv));
    name_txt.setText(CharFactory::getCharName(n));

    const int32_t held = save.getPrisonerExp(n);
    auto thresholds = ObjectFactory::getPrisonerLvMasta();
    // The text shows both numbers as they are, but the bar is limited: 15 of 20 gives a scale of
    // 0.75, and more than `next` is capped at 1. The top rank, or a `next` of 0 or less, fills the
    // bar without dividing.
    const int32_t next = thresholds->getMustExp(prisonerLv + 1);
    gauge_txt.setText(std::to_string(held) + " / " + std::to_string(next));
    // The bar's authored width is the full gauge.
    if (prisonerLv + 1 > kind->getMaxLv() || next <= 0)
        bar_.scaleX = 1;
    else
        bar_.scaleX = std::clamp(static_cast<double>(held) / next, 0.0, 1.0);

    lv_txt.setText("囚人ランク " + std::to_string(prisonerLv));
    panel_text::fillTemplate(cost_tmp, panel_text::figure(u->getData()), cost_txt);
    now_product_txt.setText(panel_text::money(w->getData()));
    picture_.show(BitMapMasta::getInstance().getPrisonerShopImg(n));
    // The stop comes first so that it cannot end the two previews started after it.
    host.preview_stop();
    host.preview(*u);
    host.preview(*w);
}

}  // namespace zelko
