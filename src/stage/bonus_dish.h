// A dish that the viewers send. Its skin shows the bites taken, and the one being carried is missing too.
#pragma once

#include "stage/food_type_manager.h"

namespace pup {

struct Sprite;

class BonusDish : public FoodTypeManager {
public:
    std::vector<const Sprite*> pieceSprites;
    Ref<Node> label;  // says that it is a bonus, until it is eaten up

    void ClickOnCake() override;
    void ReleasePeace() override;
    void Eating() override;

protected:
    // Which of `pieceSprites` is picked up next.
    virtual const Sprite* NextPiece() const = 0;
};

// Eaten with chopsticks. Its first two kinds of morsel come in pairs.
class EatingBento : public BonusDish {
public:
    void Eating() override;

private:
    const Sprite* NextPiece() const override { return pieceSprites.at(clickIndex); }

    int clickIndex = 0;
};

// Every bite has a piece of its own.
class EatingChicken : public BonusDish {
    const Sprite* NextPiece() const override { return pieceSprites.at(eatCount); }
};

// Any ball may come up.
class EatingTakoyaki : public BonusDish {
    const Sprite* NextPiece() const override;
};

}  // namespace pup
