#pragma once

namespace MTR {

/// The tutorial's steps, in order. The numbers are stored.
enum class MTRTutorialState {
    Initial,
    Welcome,
    BuildHouse,
    SpeedupHouse,
    Road,
    BuildPower,
    SpeedupPower,
    BuildPark,
    BuildFarm,
    CityAdvisor,
    SocialPopup,
    Success,
    TimewarpWait,
    Timewarp,
    Finished,
    StateCount,
};

} // namespace MTR
