/*
 * Declares a list row whose widgets are refilled in full by one method, so the same row can show
 * different achievements over time.
 */
#pragma once

#include "core/Namespaces.h"
#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/ProgressBarWidget.h"
#include "ui/layout/UICenteredContainer.h"
#include "ui/layout/UIToggleImages.h"

namespace KestrelEngine {
class AchievementDefinition;
}

namespace MTR {

/// One row of the list of achievements.
class AchievementItem : public Component {
public:
    // Can be called again at will, since both the completed and the open case set the same
    // widgets.
    void UpdateValues(const AchievementDefinition& definition);

    Ref<LabelWidget> Title;
    Ref<SpriteWidget> Icon;
    Ref<ProgressBarWidget> Progressbar;
    Ref<LabelWidget> Progress;
    Ref<UIToggleImages> Currency1Toggle;
    Ref<LabelWidget> Reward1;
    Ref<UICenteredContainer> CurrencyContainer;
};

} // namespace MTR
