// A food on offer in either mart, and its flight into the cart.
#pragma once

#include "data/content.h"
#include "engine/scene/node.h"

namespace pup {

class Button;
class Image;

class MartPick : public Component {
public:
    Ref<Image> food;  // the picture, at this node's origin; it is what flies
    Ref<Button> thisButton;
    int indexItem = 0;  // in its section's stock list
    int indexShop = 0;  // the section it was last picked from

    // What a tap would take now. Null until it is stocked.
    const content::FoodMartType* Item() const { return item; }
    // Offers this entry of the content. A picture in flight changes once it has landed.
    void Stock(const content::FoodMartType& offered);

protected:
    // Sends a food on its way, counted from now on. `picked` is an entry of the content.
    void CheckState(int section, const content::FoodMartType& picked);

    // The picture is back in its place, transparent, and the food is to be stacked in the cart.
    virtual void Landed(const content::FoodMartType& picked) = 0;
    // Then the offer is made again: by default the picture fades in, and after that the button is enabled.
    virtual Routine Replenish();
    // The picture shows another sprite.
    virtual void PictureChanged() {}

private:
    Routine Fly(const content::FoodMartType* picked);
    void ShowItem();

    const content::FoodMartType* item = nullptr;
    bool flying = false;
};

}  // namespace pup
