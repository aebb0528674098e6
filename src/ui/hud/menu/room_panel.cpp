/*
 * Shows what building one room of a class would change. load() takes the present figures from the
 * save, lets the save simulate the capacity and stress with the rank 1 row's values, and writes
 * before, change and after side by side. The class key picks the row, the built count, the name,
 * the picture frame and the rank limit. Once the figures are written, the host is asked to light
 * plots, and a notice goes up if it answers false.
 */
#include "ui/hud/menu/room_panel.h"

#include <cctype>
#include <cmath>

#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "data/unlocks/unlock_status_manager.h"
#include "platform/base/game_error.h"
#include "platform/base/int32.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "app/ui/art_child.h"
#include "ui/dialogs/info/help_pop.h"
#include "ui/hud/menu/menu_host.h"
#include "ui/hud/menu/panel_text.h"

namespace zelko {

using namespace panel_text;

RoomPanel::RoomPanel(rt::Clip& panel)
    : clip(panel),
      _img(artChild<rt::Clip>(panel, "_img")),
      name_txt(artChild<rt::TextField>(panel, "name_txt")),
      capacity_txt(artChild<rt::TextField>(panel, "capacity_txt")),
      bf_cap_txt(artChild<rt::TextField>(panel, "bf_cap_txt")),
      after_cap_txt(artChild<rt::TextField>(panel, "after_cap_txt")),
      cost_txt(artChild<rt::TextField>(panel, "cost_txt")),
      value_tmp(artChild<rt::TextField>(panel, "value_tmp")),
      value_txt(artChild<rt::TextField>(panel, "value_txt")),
      boost_txt(artChild<rt::TextField>(panel, "boost_txt")),
      before_boost_txt(artChild<rt::TextField>(panel, "before_boost_txt")),
      after_boost_txt(artChild<rt::TextField>(panel, "after_boost_txt")),
      stress_txt(artChild<rt::TextField>(panel, "stress_txt")),
      before_stress_txt(artChild<rt::TextField>(panel, "before_stress_txt")),
      after_stress_txt(artChild<rt::TextField>(panel, "after_stress_txt")),
      limitLv_txt(artChild<rt::TextField>(panel, "limitLv_txt")) {
    _img.stop();
    // Hiding the template leaves its mark-up readable, and load() copies that mark-up for the
    // built count.
    rt::TextField* tmp = &value_tmp;
    clip.addFrameScript(1, [tmp] { tmp->visible = false; });
}

std::string RoomPanel::frameOf(std::string_view classKey) {
    std::string label(classKey);
    // Only the first letter is lowered, so "Room" gives "roomFrame" and an empty key gives just
    // "Frame". The cast to unsigned char keeps tolower() defined for bytes above 127.
    if (!label.empty()) label[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(label[0])));
    return label + "Frame";
}

void RoomPanel::load(const std::string& c, SAVEDATA& save, MenuHost& host) {
    auto row = ObjectFactory::getClassMasta(c, 1);
    if (!row) throw rt::GameError("RoomPanel: no rank 1 of " + c);

    const int32_t beforeCap = save.getMaxCapacity();
    const int32_t afterCap = save.addCapacitySimulator(row->getCapacity().getData());
    // The gain is the difference of the two totals and not the row's own value, so the three texts
    // agree: 40 before and 50 after show "+10".
    capacity_txt.setText("+" + std::to_string(afterCap - beforeCap));
    bf_cap_txt.setText(std::to_string(beforeCap));
    after_cap_txt.setText(std::to_string(afterCap));

    cost_txt.setText(money(row->getCost().getData()));
    fillTemplate(value_tmp, std::to_string(save.getBuildCounting(c)), value_txt);

    const int32_t now = HelpPop::boostPercent(save.getProductBonus());
    if (row->getMeritKey() == ObjectMastaType::Boost_key) {
        // The sum is floored only in the after-text: a present 110 and a merit of 2.5 show "+2.5%"
        // and "112%".
        const double v = row->getMerit().getData();
        after_boost_txt.defaultTextFormat.color = PLUS_COLOR;
        boost_txt.setText("+" + figure(v) + "%");
        before_boost_txt.setText(std::to_string(now) + "%");
        after_boost_txt.setText(figure(std::floor(now + v)) + "%");
    } else {
        // The field keeps the colour of the previous load, so a room without a boost has to set
        // white again.
        after_boost_txt.defaultTextFormat.color = WHITE;
        boost_txt.setText("+ 0%");
        before_boost_txt.setText(std::to_string(now) + "%");
        after_boost_txt.setText(std::to_string(now) + "%");
    }

    const int32_t s = rt::toInt32(row->getStress().getData());
    const int32_t before = save.getStressBase();
    const int32_t after = save.StressBaseSimulator(s, save.getKanshuPressure());
    // The total is judged by its direction: from 30 to 25 is green, from 30 to 35 red, and an
    // equal value white.
    setColoured(after_stress_txt, after < before ? PLUS_COLOR : after > before ? MINUS_COLOR : WHITE, std::to_string(after));
    // A negative number brings its own minus sign, so "+" is added from 0 upwards: -3 shows "-3"
    // and 0 shows "+0", both in the merit colour, while 4 shows "+4" in the demerit colour.
    setColoured(stress_txt, s > 0 ? DEMERIT_COLOR : MERIT_COLOR, (s >= 0 ? "+" : "") + std::to_string(s));
    before_stress_txt.setText(std::to_string(before));

    name_txt.setText(ObjectFactory::getRoomNameFromClass(c));
    _img.gotoAndStop(frameOf(c));

    if (!host.call_glossyMCs(5, 5)) {
        // The text is set before the notice is called up.
        host.setNotice(kNoPlace, 0);
        host.call_notice();
    }
    limitLv_txt.setText(std::to_string(UnlockStatusManager::getInstance().getLimitLv(c)));
}

}  // namespace zelko
