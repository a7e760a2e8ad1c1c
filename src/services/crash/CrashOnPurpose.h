#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"

namespace MTR {

/// Add it to a scene to try out the crash reports.
class CrashOnPurpose : public Component {
public:
    static constexpr double Delay = 10;

    void OnFirstFrame() override { Invoke({this, &CrashOnPurpose::Crash}, Delay); }
    void Crash() { ThrowNullReference(); }
};

} // namespace MTR
