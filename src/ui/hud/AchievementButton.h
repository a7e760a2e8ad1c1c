#pragma once

#include "core/Namespaces.h"
#include "engine/widgets/Tween.h"
#include "life/achievements/AchievementType.h"

namespace MTR {

/// One of the HUD's progress buttons.
class AchievementButton : public Component {
public:
    void OnCreate() override { MarkAnimation->ResetToBeginning(); }

    /// The mark for a level that the player has not seen.
    void SetMark(bool enabled, bool animated) {
        if (animated && Object().IsActiveInHierarchy())
            return MarkAnimation->Play(enabled);
        MarkAnimation->SetEnabled(false);
        MarkAnimation->SetFactor(enabled ? 1 : 0);
    }

    AchievementType Achievement = AchievementType::CitizenSmiles;
    Ref<Tween> MarkAnimation;
};

} // namespace MTR
