/*
 * Prints the receipt a line at a time while adding up the price, and shows the pay button after
 * the last line, when the total is complete. From there the "pay" animation leads: its event takes
 * the coins, and its completion opens the table and hides the receipt.
 */
#include "marts/paycheck_dogmart.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/text/localisation.h"
#include "engine/text/text.h"
#include "frame/music_controller.h"
#include "marts/camera_drag.h"
#include "marts/dogmart_manager.h"
#include "marts/eating_food_mart.h"
#include "services/my_analytics.h"

namespace pup {

void PaycheckDogmart::PayMoney() {
    Sounds().SoundClickButton(button::kMartBuy);
    // Hidden at once, since a second press would play the animation again, and with it the event
    // that takes the coins.
    paybutton->Hide();
    payCheckSG->node.Show();
    payCheckSG->Play("pay");
    Sounds().PlaySoundOther(true, effect::kCashRegister);
}

void PaycheckDogmart::Started() {
    payCheckSG->event.Connect(*this, [this](const std::string&, const std::string&) { EventFunc(); });
    payCheckSG->completed.Connect(*this, [this](const std::string&) { CompleteFunc(); });
    Start(PrintLines());
}

Routine PaycheckDogmart::PrintLines() {
    for (size_t line = 0; line < DogmartManager::dogmartManager->paymentFoods.size(); ++line) {
        // The wait precedes each line but the first: three foods take two seconds, and the button
        // follows the last without a pause.
        if (line > 0) co_await Seconds(1);
        PrintLine(line);
    }
    paybutton->Show();
}

void PaycheckDogmart::PrintLine(size_t line) {
    const content::FoodMartType& item = DogmartManager::dogmartManager->paymentFoods[line]->item;
    Sounds().PlaySoundOther(true, effect::kReceiptPrinter);
    price += item.priceFood;
    // `at` throws when there are more foods than labels, so the plain index below is in range.
    eachNameFood.at(line)->text = fmt::format("{}. {}", line + 1, Translate(item.nameFood));
    eachNameFood[line]->node.Show();
    eachPriceFood.at(line)->text = "   " + PriceText(item.priceFood);
    eachPriceFood[line]->node.Show();
    totalPrice->text = PriceText(price);
}

void PaycheckDogmart::EventFunc() {
    // The fraction is dropped from the sum, not from each price: two foods at 12.5 cost 25, but
    // one alone costs 12.
    AddCoins(-static_cast<int>(price));
    Mart().DisplayMoney();
}

void PaycheckDogmart::CompleteFunc() {
    CameraDrag::instance->ResetCamPosToZ();
    mukbangPanel->Show();
    mukbangBG->Show();
    MyAnalytics::CHECK_STEP_DOGMART("3");
    node.Hide();
}

}  // namespace pup
