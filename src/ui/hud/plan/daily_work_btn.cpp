/*
 * Ties a work card's three texts to its editor clip and passes taps to the owning screen.
 */
#include "ui/hud/plan/daily_work_btn.h"

#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "app/ui/art_child.h"
#include "ui/hud/plan/daily_order_screen.h"

namespace zelko {

DailyWorkBtn::DailyWorkBtn(rt::Clip& clip)
    : DailyCard(clip),
      name_txt(artChild<rt::TextField>(clip, "name_txt")),
      income_txt(artChild<rt::TextField>(clip, "income_txt")),
      risk_txt(artChild<rt::TextField>(clip, "risk_txt")) {}

void DailyWorkBtn::_init(int32_t no, Main& main, DailyOrderScreen& owner) {
    // The callback keeps references to card and owner, so both must outlive the listener.
    listenTaps(no, main, [this, &owner] { owner.pushWorkBtn(*this); });
}

}  // namespace zelko
