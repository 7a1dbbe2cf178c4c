// The enumerations that the content tables, the shared statics and the modes have in common.
#pragma once

namespace pup {

// How a content item is obtained.
enum class State { free, ads, money };

// What a level reward unlocks.
enum class ElementType { Ingredient, Food };

enum class Reward { tea, food, coin, spirit };

// Who eats a mart food: the dog or the companion spirit.
enum class FoodMartKind { ForPlayer, ForSpirit };

enum class SizeFood { Normal, Giant };

// The phase of the stage. `mukkbang` is the live stream itself; `makeBingsu` is shaved ice.
enum class GamePlayState {
    mukkbang,
    makeTea,
    makeHamburger,
    makePizza,
    makeBingsu,
    makeIcream,
    makeCake,
    result,
    done,
    start,
};

// How a food is handed to the dog.
enum class TypeItemMenu {
    KeoCa,             // the whole dish is dragged and bitten step by step
    Keo1Phan,          // each grab lifts one portion
    KeoCaDrink,        // a drink held at the mouth
    Keo1PhanDelaiDia,  // portions that leave the plate behind
};

enum class TypeBuy { Coin, Video };

// The phase of the delivery scene: the box arrives, the dog is fed, all is eaten.
enum class Stage { Begin, Play, End };

// The decor categories, as indices of the content's `shopDecorData` and the save's `shopDataDecor`.
namespace decor {
inline constexpr int kDogSkin = 0;
inline constexpr int kClothes = 1;
inline constexpr int kBackground = 2;
inline constexpr int kTable = 3;
inline constexpr int kPlate = 4;
inline constexpr int kSpirit = 5;
inline constexpr int kCategoryCount = 6;
}  // namespace decor

}  // namespace pup
