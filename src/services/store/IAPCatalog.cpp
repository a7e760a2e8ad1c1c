/*
 * Fills the product list from three sources in turn: the saved products, the shipped price list
 * and the server's answer. The constructor handles the first two; UpdatePricePoints fetches the
 * third when the saved fetch is too old or belongs to another game version. All three go through
 * AddOrUpdateProduct, which updates a known product in place, so pointers already handed out see
 * the new data. Both price lists pass through UpdateProducts and are then saved, but only a server
 * answer renews the version and time that decide on the next download.
 */
#include "services/store/IAPCatalog.h"

#include "core/settings/NativeGameVersion.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "online/web/MTRWebService.h"
#include "services/store/PricePoints.h"

namespace MTR {
namespace {

constexpr char StorageKey[] = "IAPCatalogStorage";
constexpr char StoreProductsKey[] = "StoreProductsKey";
constexpr char GameVersionKey[] = "GameVersionKey";
constexpr char CacheDateTimeKey[] = "CacheDateTimeKey";
constexpr char DefaultPricePointsVersionKey[] = "DefaultPricePointsVersionKey";
constexpr char DefaultPricePointsResource[] = "defaultpricepoints-android";

constexpr TimeSpan Expiry{TimeSpan::TicksPerDay};
/// Set in a stored tick count to say that it is UTC.
constexpr std::int64_t UtcMark = std::int64_t(1) << 62;

StoredDictionary Stored() {
    return Storage::Get(StorageLifecycle::Purchases).GetDictionary(StorageKey);
}

bool ArePricePointsOutdated() {
    const auto fetched = Stored().TryGet<std::int64_t>(CacheDateTimeKey);
    // The test for a missing time must precede the last operand, which dereferences it. The mask
    // keeps the low 62 bits and so strips UtcMark, giving back the plain ticks. An age of exactly
    // one day still counts as fresh.
    return Stored().Get(GameVersionKey, "") != NativeGameVersion::BuiltInVersion || !fetched ||
           DateTime::UtcNow() - DateTime().AddTicks(*fetched & (UtcMark - 1)) > Expiry;
}

} // namespace

void IAPCatalogBase::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    const std::optional<StoredDictionary> stored = check.Expect<StoredDictionary>(root, StorageKey);
    if (!stored)
        return;
    check.Expect<std::string>(*stored, GameVersionKey);
    check.Expect<std::int64_t>(*stored, CacheDateTimeKey);
    check.Expect<int>(*stored, DefaultPricePointsVersionKey);
    const std::optional<StoredList> products = check.Expect<StoredList>(*stored, StoreProductsKey);
    if (!products)
        return;
    for (const StoredValue& metadata : *products) {
        if (const auto product = metadata.TryAs<StoredDictionary>())
            StoreProduct::CheckStored(check, *product);
        else
            // Read as a product without a name, and dropped with its price.
            check.Refuse(*stored, StoreProductsKey, "it holds " + metadata.TypeName() + " " + metadata.ToString());
    }
}

IAPCatalogBase::IAPCatalogBase(MTRWebService* webService, Factory storeProductFactory)
    : storeProductFactory(std::move(storeProductFactory)), webService(webService) {
    // The saved products must come first: loaded second, they would overwrite the newer prices of
    // a shipped list.
    LoadFromStorage();
    LoadDefaultPricePoints();
}

Routine IAPCatalogBase::UpdatePricePoints() {
    if (webService && ArePricePointsOutdated())
        co_yield DownloadPricePoints();
}

void IAPCatalogBase::AddOrUpdateProduct(const StoredDictionary& metadata) {
    const std::string identifier = metadata.Get(ProductKeys::Identifier, "");
    if (identifier.empty())
        Log::Warning("Skipping a store product without a name.");
    else if (const auto known = Find(identifier))
        known->Update(metadata);
    else
        products.push_back(storeProductFactory(metadata));
}

std::shared_ptr<StoreProduct> IAPCatalogBase::Find(const std::string& identifier) const {
    const auto found = std::ranges::find(products, identifier, &StoreProduct::Identifier);
    return found == products.end() ? nullptr : *found;
}

void IAPCatalogBase::LoadFromStorage() {
    for (const StoredValue& metadata : Stored().Get(StoreProductsKey, StoredList()))
        AddOrUpdateProduct(metadata.Or(StoredDictionary()));
}

void IAPCatalogBase::LoadDefaultPricePoints() {
    const auto text = Resources::LoadText(DefaultPricePointsResource);
    if (!text) {
        Log::Error(Format("Unable to open TextAsset {0}.", DefaultPricePointsResource));
        return;
    }
    const PricePoints list = PricePoints::Parse(*text);
    if (!list.IsValid()) {
        Log::Warning("Invalid default pricepoints. - Not using them.");
        return;
    }
    // -1 means that no shipped list was applied yet, and lets the first one in whatever its
    // version. With 4 applied, a shipped 4 is skipped and prices since fetched from the server
    // stay; a shipped 5 is laid over them.
    if (const int applied = Stored().Get(DefaultPricePointsVersionKey, -1); applied == -1 || applied < list.version) {
        UpdateProducts(list.entries);
        // Set before SaveToStorage, so that the version and the products it stands for go out in
        // the same save.
        Stored().Set(DefaultPricePointsVersionKey, list.version);
        SaveToStorage();
    }
}

void IAPCatalogBase::SaveToStorage() const {
    StoredList metadata;
    // Unavailable products are written too, which keeps them known after a restart.
    for (const auto& product : products)
        metadata.Add(product->Serialize());
    Stored().Set(StoreProductsKey, metadata);
    Storage::SaveLifecycle(StorageLifecycle::Purchases);
}

void IAPCatalogBase::UpdateProducts(const std::vector<StoredDictionary>& entries) {
    // Must run before the entries are applied, or it would undo the availability they set. What no
    // entry mentions ends up unavailable.
    for (const auto& product : products)
        product->SetAvailable(false);
    for (const StoredDictionary& entry : entries)
        AddOrUpdateProduct(entry);
}

RoutineHandle IAPCatalogBase::DownloadPricePoints() {
    // A timeout, an error, an empty text or an invalid list changes neither the products nor the
    // fetch time, so prices that were outdated stay so and the next UpdatePricePoints asks again.
    const auto onAnswer = [this](const MTRWebService::WebResponse& answer) {
        if (answer.TimedOut)
            Log::Error("Error downloading pricepoints: Timedout");
        else if (!answer.Error.empty() || answer.Text.empty())
            Log::Error("Error downloading pricepoints. " + answer.Text);
        else if (const PricePoints list = PricePoints::Parse(answer.Text); list.IsValid())
            UpdateRemoteProducts(list.entries);
        else
            Log::Error("Invalid pricepoints received. - Not using them.");
    };
    return webService->WebWithTimeout(webService->PricePoints(), {this, onAnswer},
                                      MTRWebService::DefaultWebTimeoutSeconds);
}

void IAPCatalogBase::UpdateRemoteProducts(const std::vector<StoredDictionary>& entries) {
    UpdateProducts(entries);
    Stored().Set(GameVersionKey, NativeGameVersion::BuiltInVersion);
    // The mark is bit 62, above any tick count a date can have, so the OR loses nothing and
    // ArePricePointsOutdated can mask it off.
    Stored().Set(CacheDateTimeKey, DateTime::UtcNow().Ticks() | UtcMark);
    SaveToStorage();
}

} // namespace MTR
