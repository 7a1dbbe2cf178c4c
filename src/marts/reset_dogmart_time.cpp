/*
 * Restocks one shelf of the running mart, after a rewarded video or for `moneyCount` coins. Both
 * ways meet in `ResetTime`, so `indexShopByCoin` must be set before either button is used. The
 * video way restocks only when its reward calls back, while the coin way does so at once.
 */
#include "marts/reset_dogmart_time.h"

#include "data/data_controller.h"
#include "engine/text/text.h"
#include "frame/scene_names.h"
#include "marts/mart_controller.h"
#include "services/ads_controller.h"

namespace pup {

void ResetDogmartTime::ClickResetTimeButton(bool byCoin) {
    if (!byCoin) {
        AdsController::instanceAds->ShowReward("resetitems", "resetitems_" + std::to_string(indexShopByCoin),
                                               Call(*this, &ResetDogmartTime::ResetTime));
    } else if (Save().level.playerMoney < moneyCount) {
        // Too few coins just close the popup. Having exactly `moneyCount` is enough: with a price
        // of 100, 99 closes it and 100 buys.
        ClosePopupBtn();
    } else {
        AddCoins(-moneyCount);
        Mart().DisplayMoney();
        ResetTime();
    }
}

void ResetDogmartTime::Started() {
    moneyButton->text = std::to_string(moneyCount);
    // A click is reported under its button's name.
    const std::string mart = InScene(scene::kDogmartNoel) ? "XM" : "";
    btnResetVideo->name = "ResetmartAds" + mart;
    btnResetCoin->name = "ResetmartCoin" + mart;
}

void ResetDogmartTime::ResetTime() {
    Mart().LoadDataFoodMart(indexShopByCoin);
    ClosePopupBtn();
}

}  // namespace pup
