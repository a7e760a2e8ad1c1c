/*
 * Shows the splash picture while it grows from 1 to 1.04 in one second, then calls
 * SplashVelmora::FinishedPlaying through the tween's Finished event.
 */
#include "app/screens/Kit.h"
#include "app/start/Backdrop.h"
#include "app/start/StartScenes.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/WidgetRoot.h"
#include "life/flow/SplashVelmora.h"

namespace MTR::StartScenes {

void BuildSplash() {
    constexpr float Seconds = 1;
    constexpr float Zoom = 1.04f;

    SceneObject& root = SceneObject::Create("Splash");
    root.AddComponent<WidgetRoot>();
    auto& splash = root.AddComponent<SplashVelmora>();

    SceneObject& picture = Backdrop::AddTo(Kit::Layer(root, "Screen", 0).Object(), "pictures/splash.png").Object();
    // The scale starts at 1 and goes up from there, so the picture covers the screen throughout.
    auto& approach = picture.AddComponent<ScaleTween>(1.f, Zoom, Seconds, Ease::Out);
    approach.Finished.Add(&splash, &SplashVelmora::FinishedPlaying);
}

} // namespace MTR::StartScenes
