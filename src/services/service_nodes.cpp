/*
 * Builds the long-lived nodes under the persistent root and wires the data object's signals to the
 * analytics reports. Each node is woken only after its components are added, and the data node
 * only after its signals and consent child are ready.
 */
#include "services/service_nodes.h"

#include "data/data_controller.h"
#include "engine/scene/world.h"
#include "services/ads_controller.h"
#include "services/gdpr_script.h"
#include "services/my_analytics.h"
#include "services/test_get_time_srv.h"

namespace pup {
namespace {

constexpr int kBeforeEverything = -1000;

void ReportOrder(bool advance) {
    advance ? MyAnalytics::SUM_START_ADVANCE_MISSION() : MyAnalytics::SUM_START_NORMAL_MISSION();
}

}  // namespace

void BuildServiceNodes(content::Tables tables) {
    Node& root = World::Get().PersistentRoot();

    auto& data = root.AddChild("DataController").Add<DataController>(std::move(tables));
    data.startOrder = kBeforeEverything;
    data.milestoneReached.Connect(MyAnalytics::TIME_PLAYING);
    data.orderDrawn.Connect(ReportOrder);
    data.GDPR = data.node.AddChild("GDPR");
    // Hidden before the component is added, so that GDPRScript does not start until the node is
    // first shown.
    data.GDPR->Hide();
    data.GDPR->Add<GDPRScript>();
    data.node.Wake();

    root.AddChild("MyAnalytics").Add<MyAnalytics>().node.Wake();
    root.AddChild("AdsController").Add<AdsController>().node.Wake();
    root.AddChild("TimeRequest").Add<TestGetTimeSrv>().node.Wake();
}

}  // namespace pup
