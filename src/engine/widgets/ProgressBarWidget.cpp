/*
 * Clamps the value and passes it to the foreground sprite as its fill.
 */
#include "engine/widgets/ProgressBarWidget.h"

namespace Vantor {

void ProgressBarWidget::SetValue(float newValue) {
    // The comparison is false for not-a-number.
    value = newValue > 0 ? std::min(newValue, 1.f) : 0;
    Show();
}

void ProgressBarWidget::Show() {
    if (foreground)
        foreground->fill = value;
}

} // namespace Vantor
