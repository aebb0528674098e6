/*
 * Shows one course at the level the save holds, with the figure group of that course visible and
 * the others hidden. load() reads the level, works out whether a next one exists, picks the group
 * and writes its now, next and add texts in the unit of the course. At the top level the next and
 * add texts become dashes, and neither a cost nor a merit is asked for beyond it.
 */
#include "ui/hud/menu/skill_panel.h"

#include <string>

#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "app/ui/art_child.h"
#include "ui/dialogs/info/help_pop.h"
#include "ui/hud/menu/menu_host.h"
#include "ui/hud/menu/panel_text.h"

namespace zelko {

using namespace panel_text;

// Called from the constructor's initializer list and reads `clip`, so `clip` must stay declared
// before `groups_`: members are initialised in the order of their declaration.
SkillPanel::Figures SkillPanel::figures(const char* group, const char* now, const char* next, const char* add) {
    auto& g = artChild<rt::Clip>(clip, group);
    g.mouseEnabled = false;
    g.mouseChildren = false;
    return {g, artChild<rt::TextField>(g, now), artChild<rt::TextField>(g, next), artChild<rt::TextField>(g, add)};
}

// The lights are looked up inside `upperEffect`, so that member has to be declared before
// `lights`.
SkillPanel::SkillPanel(rt::Clip& panel)
    : clip(panel),
      upperEffect(artChild<rt::Clip>(panel, "upperEffect")),
      lights{&artChild<rt::Clip>(upperEffect, "light1"), &artChild<rt::Clip>(upperEffect, "light2"),
             &artChild<rt::Clip>(upperEffect, "light3")},
      name_txt(artChild<rt::TextField>(panel, "name_txt")),
      lv_txt(artChild<rt::TextField>(panel, "lv_txt")),
      cost_txt(artChild<rt::TextField>(panel, "cost_txt")),
      _selectObject(artChild<rt::Clip>(panel, "_selectObject")),
      groups_{figures("capacityMC", "now_capacity_txt", "next_capacity_txt", "add_capacity_txt"),
              figures("boudouMC", "now_stress_txt", "next_stress_txt", "add_stress_txt"),
              figures("boostMC", "now_bonus_txt", "next_bonus_txt", "add_boost_txt"),
              figures("coinMC", "now_coin_txt", "next_coin_txt", "add_coin_txt")} {
    _selectObject.stop();
}

void SkillPanel::load(int32_t n, const SAVEDATA& save, MenuHost& host) {
    auto course = ObjectFactory::getSkillMasta(n);
    if (!course) throw rt::GameError("SkillPanel: no course " + std::to_string(n));
    const int32_t now = save.getSkillLv(n);
    const int32_t next = now + 1;
    // At level 9 the next level is 10 and still exists; at level 10 it would be 11, so `last` is
    // true.
    const bool last = next > kMaxLevel;
    auto m = [&](int32_t level) { return course->getMerit(level).getData(); };

    name_txt.setText(course->getName());
    lv_txt.setText(now < 1 ? "未修得" : "Lv." + std::to_string(now));
    cost_txt.setText(last ? "----" : money(course->getCost(next)));

    for (Figures& f : groups_) f.group.visible = false;
    // Courses 1 to 3 take index 0 to 2 and course 5 takes 3. A course of 0 wraps round to a huge
    // size_t, so the range check below rejects it as well.
    const size_t index = n == 5 ? 3 : static_cast<size_t>(n - 1);
    if (index >= groups_.size()) throw rt::GameError("SkillPanel: course " + std::to_string(n) + " is not offered");
    Figures& f = groups_[index];
    f.group.visible = true;
    // An unlearnt course has no merit to look up and counts as 0, so its first gain is the whole
    // merit of level 1.
    const double before = now < 1 ? 0 : m(now);
    switch (n) {
        case 1:
            f.now.setText(now < 1 ? kNone : figure(m(now)));
            if (!last) {
                f.next.setText(figure(m(next)));
                f.add.setText("+" + figure(m(next) - before));
            }
            break;
        case 2:
            f.now.setText(now < 1 ? "0%" : figure(m(now)) + "%");
            if (!last) {
                f.next.setText(figure(m(next)) + "%");
                // No "+" is put in front here, so a merit going from -5 to -8 shows "-3%".
                f.add.setText(figure(m(next) - before) + "%");
            }
            break;
        case 3: {
            // A multiplier shown as the percent it adds.
            auto percent = [&](int32_t level) { return HelpPop::boostPercent(m(level)) - 100; };
            // The gain is taken between whole percents, so the texts add up: a boostPercent() of
            // 115 now and 120 next shows "15%", "20%" and "+5%".
            const int32_t nowValue = now < 1 ? 0 : percent(now);
            f.now.setText(std::to_string(nowValue) + "%");
            if (!last) {
                f.next.setText(std::to_string(percent(next)) + "%");
                f.add.setText("+" + std::to_string(percent(next) - nowValue) + "%");
            }
            break;
        }
        default: {
            // The present value comes from the save and not from the course's merit, so the gain
            // is measured against the coin value in force.
            const int32_t coin = save.getCoinValue();
            f.now.setText(money(coin));
            if (!last) {
                f.next.setText(money(m(next)));
                f.add.setText(money(m(next) - coin));
            }
            break;
        }
    }
    // The fields still hold the texts of an earlier load, so they are overwritten with dashes.
    if (last) {
        f.next.setText(kNone);
        f.add.setText(kNone);
    }
    // The course number is used directly as the frame number, so course 5 stands on frame 5.
    _selectObject.gotoAndStop(n);
    host.preview_stop();
}

}  // namespace zelko
