#pragma once

#include "engine/widgets/SpriteWidget.h"

namespace Vantor {

/// Shows a value by how much of its foreground is drawn.
class ProgressBarWidget : public Component {
public:
    void OnCreate() override { Show(); }

    float Value() const { return value; }
    /// Kept within 0 to 1; not-a-number counts as 0.
    void SetValue(float newValue);

    Ref<SpriteWidget> foreground;

protected:
    virtual void Show();

private:
    float value = 0;
};

} // namespace Vantor
