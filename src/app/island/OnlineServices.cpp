#include "app/island/OnlineServices.h"

#include "core/storage/StorableTypes.h"
#include "online/social/MTROrvaneServices.h"
#include "online/web/CorvidServerEventHandler.h"
#include "online/web/MTRWebService.h"

namespace MTR {

void RegisterOnlineRecords() {
    StorableTypes::Register<CorvidServerEventHandler::StorableStringList>();
}

void AddOnlineServices(SceneObject& island) {
    island.AddComponent<MTRWebService>();
    island.AddComponent<Serializing>().StorageKey = "WebService";
    SceneObject::Create("SocialServices").AddComponent<MTROrvaneServices>();
}

} // namespace MTR
