/*
 * Checks the feedback a player sees and hears on the island: rewards that rise and vanish, sounds
 * on a click, mission balloons and activation hints. The fixture writes the name of each sound
 * played into one string, so a test can compare order and number at once. Balloons are made with a
 * mission that only counts its taps. Icons and plings go away by themselves, so tests hold a Ref,
 * which turns empty, or search the scene again.
 */
#include "city/buildings/MTRBuilding.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/LabelWidget.h"
#include "life/balloons/MTRSpeechBalloon.h"
#include "life/balloons/VehicleWithMission.h"
#include "life/plings/ActivateHintIcon.h"
#include "life/plings/IconManager.h"
#include "life/plings/Pling.h"
#include "life/settings/MTRPlayOnClick.h"
#include "life/settings/MTRSettings.h"
#include "support/drive/GameTest.h"
#include "world/input/Clickable.h"

namespace MTR {
namespace {

struct CountingBalloon : MTRSpeechBalloon {
    void OnIconClicked(const std::shared_ptr<VehicleWithMission>&) override { ++taps; }

    int taps = 0;
};

class FeedbackTest : public Testing::GameTest {
protected:
    FeedbackTest() {
        StartOnIsland();
        Audio::Current().SoundPlayed.Add([this](const AudioClip& clip, float) { heard += clip.name + " "; });
    }

    // Instantiates the template directly, so that a test can choose the carrier and how long the
    // balloon stays. The mission itself gets no vehicle.
    Ref<Icon> ShowBalloon(SceneObject& carrier, float seconds) {
        Icon& icon = *IconManager::Instance()->MissionTemplate.Instantiate().GetComponent<Icon>();
        icon.Show({}, carrier, seconds,
                  std::make_shared<VehicleWithMission>(VehicleWithMission{{}, balloon, 0, seconds}));
        return icon;
    }

    std::string heard;
    CountingBalloon balloon;
};

TEST_F(FeedbackTest, ARewardAndItsXPRiseTogetherWithOneSoundAndGo) {
    IconManager::Instance()->Show(PlingType::Cash_Green, "120", "7", {10, 20});
    const std::vector<Pling*> plings = SceneObject::FindAll<Pling>();
    ASSERT_EQ(plings.size(), 2u);
    // Two plings appear, but the sound must be played only once.
    EXPECT_EQ(heard, "pling ");

    game->Wait(1.5);
    // After 1.5 seconds the cash has risen from 20 to 70, with the XP 60 below it. Both are gone
    // after 3.1 seconds.
    EXPECT_NEAR(plings[0]->Object().Position().y, 70, 1);
    EXPECT_NEAR(plings[1]->Object().Position().y, 10, 1);
    EXPECT_EQ(plings[1]->Value->Text(), "7");
    game->Wait(1.6);
    EXPECT_TRUE(SceneObject::FindAll<Pling>().empty());
}

TEST_F(FeedbackTest, TheTwoSwitchesSilenceTheIslandAtOnceAndAfterARestart) {
    SceneObject& boat = SceneObject::Create("Boat");
    boat.AddComponent<MTRPlayOnClick>().SoundFx = AudioClip("boat_horn");
    game->Wait(0.1);
    Clickable::Instance(boat).OnClick(boat);
    EXPECT_TRUE(Audio::Current().musicSource);

    MTRSettings::Instance().SetSoundEffectsEnabled(false);
    MTRSettings::Instance().SetMusicEnabled(false);
    Clickable::Instance(boat).OnClick(boat);
    IconManager::Instance()->Show(PlingType::Gold, "1", Vector3());
    // The horn is from the click before the switch. Neither the second click nor the gold may add
    // a sound.
    EXPECT_EQ(heard, "boat_horn ");
    EXPECT_FALSE(Audio::Current().musicSource);

    Restart();
    StartOnIsland();
    EXPECT_FALSE(Audio::Current().musicSource);
}

TEST_F(FeedbackTest, ABalloonTappedAsItsTimeRunsOutAnswersOnceAndGoes) {
    const Ref<Icon> icon = ShowBalloon(SceneObject::Create("Car"), 1);
    game->Wait(0.9);
    icon->ClickHandler->OnClick(icon->Object());
    // The second click must be ignored, which the count of one tap at the end proves.
    icon->ClickHandler->OnClick(icon->Object());
    game->Wait(0.2);
    // At 1.1 seconds the balloon's time of one second is over, but it is still there; at 1.3 it
    // has been destroyed.
    EXPECT_TRUE(icon) << "still popping out";
    game->Wait(0.2);
    EXPECT_FALSE(icon);
    EXPECT_EQ(balloon.taps, 1);
}

TEST_F(FeedbackTest, AMissionWhoseVehicleIsGoneShowsNoBalloon) {
    // The island may have icons of its own, so the test compares with their number instead of
    // zero.
    const std::size_t before = SceneObject::FindAll<Icon>().size();
    SceneObject& car = SceneObject::Create("Car");
    ShowBalloon(car, 1)->Hide();
    car.Destroy();
    IconManager::Instance()->ShowMission(std::make_shared<VehicleWithMission>(VehicleWithMission{{}, balloon, 0, 15}));
    // Gives the hidden balloon time to disappear as well, so that the count returns to its start.
    game->Wait(2);
    EXPECT_EQ(SceneObject::FindAll<Icon>().size(), before);
}

TEST_F(FeedbackTest, AnActivationHintOpensItsBuilding) {
    const Ref<ActivateHintIcon> hint = SceneObject::FindAll<ActivateHintIcon>().at(0);
    game->Tap(hint->Object());
    game->Wait(1);
    // The hint sits below its building in the scene, which is how the expected name is found.
    EXPECT_TRUE(game->Shows(hint->Object().GetComponentInParent<MTRBuilding>()->LocalName()));
}

} // namespace
} // namespace MTR
