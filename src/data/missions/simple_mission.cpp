/*
 * Copies a request's texts and cost from its row and works out the reward on demand, from the cost
 * alone for stress requests and from cost and player level for experience ones. Other merits give
 * 0.
 */
#include "data/missions/simple_mission.h"

#include <cmath>

#include "data/records/object_factory.h"
#include "data/tables/table_row.h"
#include "platform/base/int32.h"

namespace zelko {

SimpleMission::SimpleMission(const TableRow* row, int32_t shujinNo, int32_t kanshuNo)
    : MissionSpeaker(shujinNo, kanshuNo) {
    if (!row) return;
    charTag = row->cell(0);
    naiyou = row->cell(1);
    meritID = row->cell(2);
    cost = row->realAt(3);
    yes_talk = row->cell(4);
    no_talk = row->cell(5);
}

double SimpleMission::getReward(const MissionSaveView& savedata) {
    // A cost of 250 gives -2.
    if (isStressMission()) effect = -rt::toInt32(cost / 100);
    if (effect == 0 && isExpMission()) {
        auto curve = ObjectFactory::getExpMasta();
        const double must = curve ? curve->getMustExp(savedata.myLv()) : 0;
        // Cost 500, must 350 and level 3 give ceil(2 + 10) + 15 = 27. A later level-up does not
        // change a non-zero result.
        effect = rt::toInt32(std::ceil(cost / 250 + must / 35) + savedata.myLv() * 5);
    }
    return effect;
}

}  // namespace zelko
