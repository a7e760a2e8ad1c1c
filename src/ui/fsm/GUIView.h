#pragma once

#include "core/Namespaces.h"
#include "engine/widgets/ButtonWidget.h"

namespace MTR {

class State;

/// The widgets of one screen, all on and below this component's object.
class GUIView : public Component {
public:
    /// Leaves the view closed.
    virtual void Init();
    virtual void Open();
    virtual void Open(MTR::State* /*oldState*/) { Open(); }
    virtual void Close();
    virtual void Close(MTR::State* /*newState*/) { Close(); }

    void OnFirstFrame() override;

    bool IsOpen() const { return _isOpen; }
    /// One of the buttons that it had at its first frame is hovered or pressed.
    bool MouseOverAnyUIButton() const;

    Ref<MTR::State> State;

protected:
    template <class T>
    T& StateAs() const {
        return dynamic_cast<T&>(*State);
    }

private:
    bool _isOpen = false;
    std::vector<Ref<ButtonWidget>> _subButtons;
};

} // namespace MTR
