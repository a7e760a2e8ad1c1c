#pragma once

#include "core/Namespaces.h"
#include "engine/widgets/Anchor.h"

namespace MTR {

/// Indents a container on the side of a screen's notch. No notch is ever reported, so it changes nothing.
class UINotchAdjuster : public Component {
public:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

    /// With a left and a right edge.
    Ref<Anchor> _container;
    int _notchSize = 0;

private:
    enum class Orientation { Portrait, LandscapeLeft };

    static Orientation ScreenOrientation();
    void Indent();

    bool _hasNotch = false;
    Orientation _currentOrientation = Orientation::LandscapeLeft;
    bool _initialized = false;
    float _initialLeftAnchorAbsolute = 0;
    float _initialRightAnchorAbsolute = 0;
};

} // namespace MTR
