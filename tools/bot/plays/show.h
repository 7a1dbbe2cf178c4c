// The stream from the go-live button to the menu. Every step may be begun part of the way through.
#pragma once

namespace pup {

class Bot;

// Holds the straw in the dog's mouth; the finger stays down.
void OfferTea(Bot& bot);
// One piece, lick or bite of the dish or of the bonus dish.
void OfferDish(Bot& bot);
void OfferBonusDish(Bot& bot);

// Goes live and feeds the dog until the photo button shows.
void EatEverything(Bot& bot);
// All of it, without videos.
void PlayShow(Bot& bot);

}  // namespace pup
