// The two sections of the everyday mart that hand foods out for videos: the popcorn cart and the microwave.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace pup {

class FoodStoreClick;
class Image;

class RewardCarts : public Component {
public:
    enum Offer { kPopcornOffer, kMicrowaveOffer, kOfferCount };
    static constexpr int kPopcornsAVisit = 3;

    Ref<Image> randomPopcornIMG;        // the flavour that the next video gives
    Template foodInStore;               // a tub that has been handed out
    std::vector<Ref<Node>> shopAds;     // where each of those stands
    Ref<FoodStoreClick> microwaveFood;  // its picture starts disabled
    Ref<Node> microwaveOpens;
    std::array<Ref<Node>, kOfferCount> adsShopCartOb;  // the video buttons

    void LoadPopcorn();
    void LoadMicrowave();
    // The two video buttons.
    void ClickOnPopcornCart(bool isPopCart);

private:
    void CycleFlavours();
    void RandomAdsFood();
    void PopcornCartRW();
    void MicroWaveReward();

    std::vector<int> indexAdsFood;  // the flavours still on offer
    int valAdsFood = 0;             // the one shown
    int countPopcorn = 0;           // handed out on this visit
};

}  // namespace pup
