#include <string>

#include "data/state/savedata.h"
#include "field/container/coin_mc.h"
#include "field/container/field_container.h"
#include "field/container/field_scene_host.h"
#include "field/container/open_cell.h"

namespace zelko {

namespace {

// Coins keep off the two outer rows and columns and off the field's lowest rows.
constexpr CellRange kCoinRange{2, 82, 2, 62};

}  // namespace

void FieldContainer::minute_loop() {
    if (++min_cnt < min_wait) return;
    min_cnt = 0;
    for (size_t i = 0; i < coins.size(); ++i) {
        auto& coin = coins[i];
        if (!coin) {
            coin = std::make_shared<CoinMC>(*this);
            coin->name = "coin" + std::to_string(i + 1);  // reached by path in whole-game checks
            coinContainer_->addChild(coin);
        }
        if (!coin->isActive()) {
            coin->toActive();
            RandomPutCoin(*coin);
            return;
        }
    }
}

void FieldContainer::RandomPutCoin(CoinMC& coin) {
    const CellPoint cell = randomOpenCell(*fieldSheet_, kCoinRange);
    coin.x = cell_size * cell.x + cell_size / 2;
    coin.y = cell_size * cell.y + cell_size / 2;
}

void FieldContainer::touchedCoin(CoinMC&) {
    host_->coinSE();
    host_->addMoney(_save->getCoinValue(), true);
    host_->reloadFooter();
}

}  // namespace zelko
