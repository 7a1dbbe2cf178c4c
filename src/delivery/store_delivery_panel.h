// The ordering panel: the stores' rows over a cart of three dishes, and the button that pays and sends the courier.
#pragma once

#include <array>
#include <vector>

#include "frame/ordering_panel.h"

namespace pup {

class Image;
class LayoutGroup;
class ScrollView;
class Skeleton;
class SlotStoreDelivery;
class Text;
struct Sprite;

class StoreDeliveryPanel : public OrderingPanel {
public:
    static constexpr int kCartSize = 3;
    static constexpr float kMaxSizeForScroll = 755;
    static constexpr char kReadyState[] = "ScaleBtn";
    static constexpr char kIdleState[] = "BtnIdle";

    // Where the hand of the first visit is.
    enum class Hint { Off, Pending, OnArrow, OnDish };

    std::vector<Ref<SlotStoreDelivery>> slotStoreDelivery;  // row k shows store k
    Ref<Text> currentTotalCoinText;
    Ref<Text> totalInMenuText;
    Ref<Node> transPanel;                       // the courier's ride
    Ref<Node> Table;                            // all the rest
    Ref<Image> bouderBot;                       // the border that lights up around a full cart
    std::array<const Sprite*, 2> btnTranSps{};  // the order button: ready, idle
    Ref<Image> btnTrans;
    Ref<Text> orderText;
    Ref<Animator> btnTransAnim;
    Ref<Skeleton> waitSg;
    Hint activeHandHint = Hint::Off;
    Ref<Node> handHint;
    Ref<ScrollView> sr;    // its content holds the rows
    Ref<LayoutGroup> ver;  // and this stacks them

    static bool IsCartFull();

    void OpenMe() override;
    void CloseMe() override;
    void DisplayBouderTotal() override;
    // The order button.
    void BtnTrans();

    void ActiveHandHint(Node& target);
    void EnableVerticle(bool enable);
    // Collapses every row.
    void CloseOtherSlotStoreDelivery();
    // Fits the list to its rows and scrolls to one.
    void SetSizeForGrid(int row);

private:
    void CheckScaleForScroll(int row, float gridHeight);
    void RestRows();
    Routine RideToTheDog();
    static void ReportOrder();
};

}  // namespace pup
