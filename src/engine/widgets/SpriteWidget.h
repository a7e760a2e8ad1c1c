#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Widget.h"

namespace Vantor {

/// A picture from the atlases, by name or as a sprite. One with a border is sliced to the widget's size; any other is
/// centred in the widget as large as fits.
class SpriteWidget : public Widget {
public:
    explicit SpriteWidget(std::string spriteName = {}, Vector2 size = {}, Pivot pivot = Pivot::Center);

    /// A name without a group is an icon: "gold" is "icon/gold". None for an unknown name.
    static Sprite Find(const std::string& spriteName);

    /// As it was set. An empty name shows nothing.
    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string name);
    const Sprite& GetSprite() const;
    void SetSprite(Sprite newSprite);

    /// Takes the picture's own size.
    void MakePixelPerfect();

    void Paint(const Painter& painter) override;

    bool greyscale = false;
    /// Off: a picture without a border is stretched.
    bool keepsAspect = true;
    /// Less than 1 draws a sliced picture's border thinner.
    float borderScale = 1;
    /// The share of the width that is drawn, from the left.
    float fill = 1;

private:
    std::string spriteName;
    mutable std::optional<Sprite> sprite;
};

} // namespace Vantor
