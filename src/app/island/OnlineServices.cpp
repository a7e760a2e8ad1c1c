/*
 * Registers the record classes of the online services for storage, and adds the web service under
 * the island and the social services as an object of their own.
 */
#include "app/island/OnlineServices.h"

#include "core/storage/StorableTypes.h"
#include "online/friends/Friend.h"
#include "online/gifts/Gift.h"
#include "online/leaderboards/LeaderboardController.h"
#include "online/leaderboards/OrvaneLeaderboardController.h"
#include "online/social/MTROrvaneServices.h"
#include "online/web/CorvidServerEventHandler.h"
#include "online/web/MTRWebService.h"

namespace MTR {

// The two leaderboard controllers share a name but come from different namespaces, and each
// registers its own types.
void RegisterOnlineRecords() {
    StorableTypes::Register<CorvidServerEventHandler::StorableStringList>();
    Kestrel::Cloud::LeaderboardController::RegisterStorableTypes();
    KestrelEngine::Orvane::LeaderboardController::RegisterStorableTypes();
    StorableTypes::Register<Kestrel::Cloud::Friend>();
    StorableTypes::Register<Kestrel::Cloud::GameInfo>();
    StorableTypes::Register<Kestrel::Cloud::Gift>();
}

void AddOnlineServices(SceneObject& island) {
    // An object has room for one `Serializing`, and the island's is the tutorial's.
    SceneObject& webService = island.CreateChild("WebService");
    webService.AddComponent<MTRWebService>();
    // Names the web service's state in the save; under another key, state that was saved earlier
    // would not be found.
    webService.AddComponent<Serializing>().StorageKey = "WebService";
    SceneObject::Create("SocialServices").AddComponent<MTROrvaneServices>();
}

} // namespace MTR
