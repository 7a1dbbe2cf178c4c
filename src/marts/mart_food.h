// A bought food on the table of either mart: opened, carried whole or piece by piece, and bitten to its end.
#pragma once

#include <string>

#include "data/content.h"
#include "engine/scene/node.h"

namespace pup {

class Skeleton;

class MartFood : public Component {
public:
    // The tag of the colliders that a mouth answers to.
    static constexpr char kTag[] = "FoodMart";
    // Values of `eatingCount`; from `kOpened` on it is the number of the bite skin shown.
    static constexpr int kClosed = -1;
    static constexpr int kOpening = 0;
    static constexpr int kOpened = 1;

    Ref<Skeleton> foodSG;
    Ref<Node> piece;  // carried in the food's place when it has pieces, and hidden otherwise
    Ref<Node> checkDoneObject;
    Ref<Node> napkin;  // laid when the food is first shown; it stays when the food is carried off or gone

    content::FoodMartType item;
    int eatingCount = kClosed;
    int pieceCount = 0;
    bool canMove = false;  // from a tap until the release
    bool isDoneEating = false;

    virtual bool HasPieces() const = 0;
    bool IsOpen() const { return eatingCount >= kOpened; }
    // The piece, or else the whole food.
    Node& Carried() const { return HasPieces() ? *piece : node; }

    // One bite. An unopened or finished food takes none.
    void EatingFood();
    // The finger has let go without finishing it; the piece is hidden just after.
    virtual void ReleaseFoodWithoutPlate() {}
    // Whole and unmarked again, for the photo.
    void ChangeDefaultSkin();

protected:
    // Shows the package, without a piece, on its napkin.
    void Enabled() override;

    // Plays "Open" with the food's sound, after which it can be carried.
    Routine Open();
    // Makes this the food that the finger carries.
    void Select();
    // The skin "<nameFood>/<part>".
    std::string SkinOf(const std::string& part) const { return item.nameFood + "/" + part; }
    // From 1, just opened, to `item.skinIndex`, finished.
    void ShowBiteSkin(int number);

    // What a bite does to the piece.
    virtual void Bitten() = 0;
    // What finishing pays on top of the price.
    virtual int Bonus() const = 0;
    // It has been marked, paid for, counted and put back.
    virtual void Finished() = 0;

private:
    void Finish();
};

}  // namespace pup
