#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ScrollView.h"

#include <deque>

namespace MTR {

/// One item object of a recycling list, and the element it shows.
struct RecycleItem {
    RecycleItem(int index, SceneObject& object)
        : global_index(index), go(object), cached_widget(object.GetComponent<Widget>()) {}

    int global_index;
    Ref<SceneObject> go;
    Ref<Widget> cached_widget;
};

/// Shows a long list with only the item objects that fit and a few more, moving and refilling them as it scrolls.
class VantorRecyclerView : public Component {
public:
    /// Fills an item's object from the element with that index.
    using ItemCallback = Action<SceneObject&, int>;

    void OnFirstFrame() override;
    void OnLateFrame() override;

    void Initialize(int elementsMax, ItemCallback callback);
    void Reset();
    /// The scene binds this to the scroll view's `Scrolled`.
    void OnScrolled();
    /// The owner has removed that element.
    void OnItemRemoved(int index);

    /// 0 to 1.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    /// What holds that position; null unless the list runs horizontally or vertically.
    ScrollView* ScrollBar() const;

    const RecycleItem& FirstVisibleElement() const { return _visibleItems.at(0); }
    const RecycleItem& LastVisibleElement() const { return _visibleItems.at(_visibleItems.size() - 1); }

    float ItemWidth() const { return TemplateWidget().Width(); }
    float ItemHeight() const { return TemplateWidget().Height(); }
    /// These two are along the movement.
    float ItemSize() const { return Along(TemplateWidget().Size()); }
    float ScrollViewSize() const { return Along(clippingPanel->Size()); }
    Vector3 GetPositionForIndex(int index) const;

    Ref<ScrollView> scrollView;
    Ref<PanelWidget> clippingPanel;
    Ref<SceneObject> itemParent;
    /// Its own object must carry a widget, which gives the items' size.
    Template itemTemplate;
    int offScreenItems = 3;
    int itemSpacing = 0;

private:
    enum class End { Front, Back };

    const Widget& TemplateWidget() const;
    float Along(Vector2 size) const;
    SceneObject& ItemParent() const { return itemParent ? *itemParent : Object(); }

    void DestroyAllItems();
    void DestroyStretchers();
    void SetScrollviewStretchers();
    SceneObject& CreateStretcher(int index);
    void PopulateVisibleItems();
    void MoveItem(std::size_t visiblePosition, End end, int newElement);
    void Fill(const RecycleItem& item);
    void RefillFrom(int removedIndex);

    int _maxPosition = 0;
    /// In screen order.
    std::deque<RecycleItem> _visibleItems;
    float _lastScrollPosition = 0;
    bool _scrollPositionDirty = false;
    ItemCallback _itemInitCallback;
    /// Empty widgets at the first and last element, which give the scroll view the whole list's extent.
    Ref<SceneObject> _startStretcher;
    Ref<SceneObject> _endStretcher;
};

} // namespace MTR
