/*
 * Registers the scheduler as soon as the component is created, and the messenger and the rating
 * manager on the first frame. The messenger has to exist first there, because the rating manager
 * is given it. Rating screen events that arrive on it are passed to the trackers as screen views.
 */
#include "services/ServiceLocatorRegisterer.h"

#include "core/interfaces/MultiplatformManager.h"
#include "core/scheduling/tasks/VantorScheduler.h"
#include "core/services/Messenger.h"
#include "core/services/ServiceLocator.h"
#include "engine/scene/SceneObject.h"
#include "services/analytics/Trackers.h"
#include "services/rating/MTRRatingPopupManager.h"

namespace MTR {
namespace {

using RatingScreenEvent = RatingRequestManager::RatingScreenEvent;

void TrackRatingScreen(const RatingScreenEvent& event) {
    Trackers::Instance().Track(ScreenView(event.ScreenName));
}

} // namespace

void ServiceLocatorRegisterer::OnCreate() {
    Object().KeepAcrossScenes();
    ServiceLocator::RegistorServiceObject<IScheduler>(std::make_shared<VantorScheduler>());
}

void ServiceLocatorRegisterer::OnFirstFrame() {
    const auto messenger = std::make_shared<Messenger>();
    ServiceLocator::RegistorServiceObject<Messenger>(messenger);
    // Subscribed before the manager exists, so an event sent while it is being constructed is
    // tracked too.
    messenger->Subscribe<RatingScreenEvent>(TrackRatingScreen);
    ServiceLocator::RegistorServiceObject<IRatingRequestManager>(
        std::make_shared<MTRRatingPopupManager>(*this, MultiplatformManager::Instance().NativeBindings(), messenger));
}

} // namespace MTR
