/*
 * Turns a bought sign into a chest that holds a sum until it is collected. Buy books the sum as
 * pending in the city state, swaps the pictures and puts a Chest component on the chest object. A
 * tap or the clock timer then calls Collect, which moves the sum from pending to earned and fades
 * or destroys the chest.
 */
#include "city/land/MTRBuySign.h"

#include "city/state/MTRGameState.h"
#include "core/economy/Formatter.h"
#include "core/scheduling/TimerManager.h"
#include "engine/render/Collider2D.h"
#include "life/plings/IconManager.h"
#include "ui/layout/SpriteTweenAlpha.h"
#include "world/input/Clickable.h"

namespace MTR {
namespace {

constexpr double ClockStepSeconds = 15;

/// Sits on the chest, which outlives its sign.
class Chest : public Component {
public:
    Chest(const MTRBuySign& sign, PlingType pling, CurrencyValue content)
        : picture(sign.chest), fade(sign.tween), pling(pling), content(std::move(content)) {}

    void AwaitCollection(Collider2D& tapArea) {
        collider = tapArea;
        collider->SetEnabled(true);
        timer = TimerManager::Instance()->CreateClockTimer(DateTimeKind::Utc, TimeSpan::FromSeconds(ClockStepSeconds),
                                                           {this, &Chest::Collect});
        Clickable::Instance(*this).OnClickEvent.Add(this, [this](SceneObject&) { Collect(); });
    }

    void Collect() {
        // The tap and the timer can both get here; the flag lets the first one through.
        if (std::exchange(collected, true))
            return;
        StopWaiting();
        if (content.Value() > 0 && MTRGameState::IsAvailable())
            Pay(*MTRGameState::Instance());
        if (fade)
            fade->PlayForward();
        else
            Object().Destroy();
    }

    // Cancels the timer, so that it does not call a component that is gone. The sum stays pending.
    void OnRemoved() override { StopWaiting(); }

private:
    void StopWaiting() {
        if (collider)
            collider->SetEnabled(false);
        if (timer)
            timer->Cancel();
    }

    void Pay(MTRGameState& city) const {
        // Takes off what Buy added, or the sum would be both earned and still pending.
        city.SetUnprocessedChestGold(city.UnprocessedChestGold() - content.Value());
        city.EarnCurrencies({content.Currency(), content.Value()});
        if (picture && IconManager::IsAvailable()) {
            const Bounds lid = picture->bounds();
            IconManager::Instance()->Show(pling, Formatter::Instance().GameCurrency(content.Value()),
                                          Vector3(lid.center.x, lid.Max().y, lid.center.z));
        }
    }

    Ref<SpriteRenderer> picture;
    Ref<SpriteTweenAlpha> fade;
    Ref<Collider2D> collider;
    TimerPtr timer;
    PlingType pling;
    CurrencyValue content;
    bool collected = false;
};

} // namespace

void MTRBuySign::Buy(PlingType type, const std::string& currencyType, Decimal value) {
    MTRGameState& city = *MTRGameState::Instance();
    // Booked before the wait begins, so the sum is on record if the chest is never collected.
    city.SetUnprocessedChestGold(city.UnprocessedChestGold() + value);
    sign->SetEnabled(false);
    chest->SetEnabled(true);

    Chest& payout = chestGO->AddComponent<Chest>(*this, type, CurrencyValue(currencyType, value));
    auto* tapArea = chestGO->GetComponent<BoxCollider2D>();
    if (!tapArea) {
        payout.Collect();
        return;
    }
    // Moved up to the sign's parent, the chest does not go when the sign does. Its position is
    // read before the move and set again after it.
    const Vector3 position = chestGO->Position();
    chestGO->SetParent(Object().Parent());
    chestGO->SetPosition(position);
    payout.AwaitCollection(*tapArea);
}

} // namespace MTR
