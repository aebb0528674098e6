#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game_screen_fixture.h"
#include "people/character/mokutekichi_data.h"
#include "people/prisoner/inmate.h"
#include "people/services/human_container.h"

namespace zelko::testing {
namespace {

bool inArea(const CellPoint& c, const mokutekichiData& a) {
    return c.x >= a.getArea().x && c.x < a.getArea().x + a.getWidth() && c.y >= a.getArea().y &&
           c.y < a.getArea().y + a.getHeight();
}

// Fifteen prisoners in three groups, each led by its guard from the jail at the top left: by
// 10:30 the first group has reached the canteen, the second the bath and the third the day's
// laundry, the first step of each group's schedule.
TEST_F(GameScreenTest, GuardsLeadEachGroupToItsFirstAreaOfTheDay) {
    toStandby();
    build("Room");
    if (scene->myThread()) scene->myThread()->finalize();
    beginDay(15, 3);

    FieldContainer& f = field();
    const std::map<std::string, const mokutekichiData*> areas = {
        {"lunch", &f.GlobalLunchPos()}, {"bath", &f.GlobalBathPos()}, {"laundry", &f.GlobalLaundryPos()}};
    std::map<const Human*, std::set<std::string>> visited;
    TimeKeeper& clock = *scene->timeKeeper();
    frames(20000, [&] {
        // Missions and requests that arrive meanwhile are heard and turned down.
        if (shown("main.game.simpledialog_pop")) runtime->tap("main.game.simpledialog_pop.art._dialog.no_btn");
        else if (shown("main.game.talkyMC")) runtime->tap("main.game.talkyMC.art.touchArea");
        for (Human* h : f.humanContainer().havePersons())
            if (dynamic_cast<Inmate*>(h))
                for (const auto& [name, area] : areas)
                    if (inArea(h->getMyPosition(), *area)) visited[h].insert(name);
        return clock.getHour() * 60 + clock.getMinute() >= 10 * 60 + 30;
    });

    const std::map<int32_t, std::string> firstArea = {{1, "lunch"}, {2, "bath"}, {3, "laundry"}};
    int32_t prisoners = 0;
    for (Human* h : f.humanContainer().havePersons()) {
        if (!dynamic_cast<Inmate*>(h)) continue;
        ++prisoners;
        SCOPED_TRACE("group " + std::to_string(h->myGroup()));
        EXPECT_EQ(visited[h].count(firstArea.at(h->myGroup())), 1u);
    }
    EXPECT_EQ(prisoners, 15);
}

}  // namespace
}  // namespace zelko::testing
