#pragma once

#include "core/services/SingletonComponent.h"
#include "core/storage/StoredContainers.h"
#include "engine/base/Event.h"
#include "life/sales/Sale.h"

namespace MTR {

/// Combines the server's sale with the private ones that the player's progress earns, and keeps both across restarts.
class MTRSaleManager : public SingletonComponent<MTRSaleManager> {
public:
    /// What `OnCreate` and the check for a private sale reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& state);
    using Sale = MTR::Sale;

    static constexpr char PrivateSaleExpirationKey[] = "PrivateSaleExpiration";
    static constexpr char PrivateSaleLevelKey[] = "PrivateSaleLevel";
    static constexpr char PrivateSalePlayTimeKey[] = "PrivateSalePlayTime";
    static constexpr char PrivateSaleLongAmountKey[] = "PrivateSaleLongAmount";
    static constexpr char PrivateSaleTimestampKey[] = "PrivateSaleTimestamp";
    static constexpr char WebserviceSaleExpirationKey[] = "WebserviceSaleExpiration";
    static constexpr char WebserviceSaletypeKey[] = "WebserviceSaletype";

    const Sale& CurrentSale() const { return currentSale; }

    /// The old and the new sale, each time it is worked out again; they may look alike.
    Event<const Sale&, const Sale&> SaleChanged;
    void OnSaleChanged(const Sale& oldSale, const Sale& newSale) { SaleChanged(oldSale, newSale); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void PullRequestCompleted();
    void OnCityValueChanged(const std::string& key, const StoredValue& oldValue, const StoredValue& newValue);
    Routine CheckPrivateSaleRoutine();
    void CheckPrivateSale();
    bool IsFirstPrivateSaleDue() const;
    bool IsLaterPrivateSaleDue() const;
    void StartPrivateSale(TimeSpan length);
    /// The empty sale when the stored end is missing or past.
    Sale RestoreSale(const std::string& expirationKey, const std::string& type) const;
    void SetCurrentSale(const Sale& sale);

    StoredDictionary state;
    Sale webserviceSale;
    Sale currentPrivateSale;
    Sale currentSale;
};

} // namespace MTR
