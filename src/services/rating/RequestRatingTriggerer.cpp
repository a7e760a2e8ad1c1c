/*
 * Calls the registered rating manager at a fixed interval, first after one full interval: with 30,
 * at about 30, 60 and 90 seconds. A tick that finds no manager does nothing.
 */
#include "services/rating/RequestRatingTriggerer.h"

#include "core/interfaces/IRatingRequestManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/base/Log.h"

namespace MTR {

void RequestRatingTriggerer::OnFirstFrame() {
    InvokeRepeating({this, &RequestRatingTriggerer::TryRate}, invokeInterval, invokeInterval);
    Log::Info("Starting Repeating Call to TryRate");
}

void RequestRatingTriggerer::TryRate() {
    if (auto* manager = ServiceLocator::Find<IRatingRequestManager>())
        manager->NotifyInterestingEvent();
}

} // namespace MTR
