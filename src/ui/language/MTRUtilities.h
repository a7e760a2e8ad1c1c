#pragma once

#include "core/economy/Currencies.h"
#include "engine/base/Geometry.h"

namespace Vantor {
class Sprite;
class SpriteWidget;
} // namespace Vantor

namespace MTR {

class MTRBuilding;

/// Small helpers for the texts and pictures of the screens.
class MTRUtilities {
public:
    static bool HasGold(const Currencies& currency) { return currency.ContainsApproximate("Gold"); }
    static bool HasCash(const Currencies& currency) { return currency.ContainsApproximate("Cash"); }

    /// From 0 to 1, both included.
    static bool IsSingular(float value);
    static bool IsSingular(int value) { return IsSingular(float(value)); }
    static bool IsPlural(float value) { return !IsSingular(value); }
    static bool IsPlural(int value) { return !IsSingular(value); }
    /// The key with "$1" or "$n" appended.
    static std::string QuantityKey(float quantity, const std::string& baseKey);

    /// "1,500 cash, 3 gold", or "0".
    static std::string LocalizedString(const Currencies& rawCurrencies);
    static Currencies WithoutXPCurrency(const Currencies& currencies);

    /// Grows as well as shrinks. The result keeps the corner of `bounds`.
    static Rect KeepRectInsideBoundsWhileKeepingAspectRatio(const Rect& bounds, const Rect& r);
    static Rect ScaleSprite(const Rect& bounds, const Sprite& sprite);
    /// Puts the sprite on the widget, and sizes that to the sprite fitted into `box`, in whole units.
    static void ShowFitted(SpriteWidget& widget, const Sprite& sprite, Vector2 box);

    /// By unlock level, then gold price, then name: negative when `a` comes first.
    static int SortByUnlockASC(MTRBuilding& a, MTRBuilding& b);
};

} // namespace MTR
