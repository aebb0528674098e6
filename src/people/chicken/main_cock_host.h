#pragma once
#include "people/chicken/cock_host.h"

namespace zelko {

class Main;

// The entry object as the chicken sees it.
class MainCockHost final : public CockHost {
public:
    explicit MainCockHost(Main& main) : main_(main) {}

    bool isTap(const rt::TouchEvent& release) const override;
    void cockSE() override;
    int32_t chudanFlg() const override;

private:
    Main& main_;
};

}  // namespace zelko
