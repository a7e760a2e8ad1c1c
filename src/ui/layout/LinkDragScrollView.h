#pragma once

#include "core/Namespaces.h"
#include "engine/widgets/ScrollView.h"

namespace MTR {

/// Ties an item made at run time to the scroll view that it ends up in.
class LinkDragScrollView : public Component {
public:
    void OnFirstFrame() override {
        if (auto* scrollView = Object().GetComponentInParent<ScrollView>())
            dragScrollView->scrollView = scrollView;
        else
            Log::Warning("No scroll view found in " + Object().name + " or its parents");
    }

    Ref<ScrollDragger> dragScrollView;
};

} // namespace MTR
