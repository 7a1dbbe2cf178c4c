// The persistent root (its name is older than its job). It owns what outlives the scenes: the cover, the toast, the
// panels that several scenes share, and the delivery cart.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "frame/delivery_cart.h"

namespace pup {

class EndDeliveryPanel;
class LoadingPanel;
class OrderingPanel;
class PopUpMess;

class DeliveryController : public Component, public DeliveryCart {
public:
    // The equipped decor, as the delivery scene needs it.
    struct GetDataAllDecoreFromMenuScene {
        std::string currentDog;
        std::string currenWear;  // "default" without clothes
        std::string currentBG;   // sprites, by name
        std::string currentTable;
        int currentDecoreTable = 0;
    };

    static inline Ref<DeliveryController> instance;

    Ref<LoadingPanel> loadingPanel;
    Ref<PopUpMess> popUpMess;
    // The paths of the templates to make at the start, among them those of the next two.
    std::vector<std::string> namePanelNeedCreate;
    Ref<OrderingPanel> storeDeliveryPanel;
    Ref<EndDeliveryPanel> endDeliveryPanel;
    // Taken whenever the cover has closed.
    GetDataAllDecoreFromMenuScene getDataAllDecoreFromMenuScene;

    // Shows the toast with a term. Does nothing in the launch scenes.
    void ShowPopUpMess(const std::string& term);
    // The tidy-up behind the closed cover.
    void ChangeScene();

private:
    void Created() override;
    void Started() override;
    void CartChanged() override;

    void CreatePanels();
    void TakeDecorSnapshot();

    std::vector<Ref<Node>> lstPanelLoaded;
};

// The toast's terms.
inline constexpr char kNotAvailable[] = "notavailable";
inline constexpr char kFullCart[] = "fullcart";

}  // namespace pup
