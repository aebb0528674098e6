/*
 * Passes the chicken's requests straight on to the entry object, which must outlive this adapter.
 */
#include "people/chicken/main_cock_host.h"

#include "app/main/main.h"

namespace zelko {

bool MainCockHost::isTap(const rt::TouchEvent& release) const { return main_.isTap(release); }

void MainCockHost::cockSE() { main_.sound->cockSE(); }

int32_t MainCockHost::chudanFlg() const { return main_.chudanFlg; }

}  // namespace zelko
