#pragma once
#include "ui/hud/plan/daily_card.h"

namespace rt {
class TextField;
}

namespace zelko {

class DailyOrderScreen;

// A work card: the workshop's name, its income multiplier and the riot chance it would give.
class DailyWorkBtn : public DailyCard {
public:
    explicit DailyWorkBtn(rt::Clip& clip);

    void _init(int32_t no, Main& main, DailyOrderScreen& owner);

    rt::TextField &name_txt, &income_txt, &risk_txt;
};

}  // namespace zelko
