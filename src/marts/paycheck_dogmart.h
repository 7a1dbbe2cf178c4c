// The everyday mart's receipt. It prints the cart line by line, takes the coins and hands over to the meal.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pup {

class Skeleton;
class Text;

class PaycheckDogmart : public Component {
public:
    // A line for each food that the cart holds, hidden until it is printed.
    std::vector<Ref<Text>> eachNameFood;
    std::vector<Ref<Text>> eachPriceFood;
    Ref<Text> totalPrice;
    Ref<Node> paybutton;
    Ref<Skeleton> payCheckSG;  // "pay", with one event
    Ref<Node> mukbangPanel;    // the table
    Ref<Node> mukbangBG;       // the room

    void PayMoney();

private:
    void Started() override;

    Routine PrintLines();
    void PrintLine(size_t line);
    void EventFunc();
    void CompleteFunc();

    float price = 0;
};

}  // namespace pup
