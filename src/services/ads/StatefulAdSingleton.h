#pragma once

#include "core/state/StatefulSingleton.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Random.h"
#include "engine/base/TypeName.h"
#include "services/ads/InterstitialProvider.h"

namespace KestrelEngine::Ads {

/// Keeps its values in the `Forever` tree under the name of its class.
template <class T>
class StatefulAdSingleton : public StatefulSingleton<T>, public Trackable {
public:
    static constexpr char IndexKeyPrefix[] = "Index_";
    static std::string KeyForType(InterstitialType type) { return IndexKeyPrefix + ToString(type); }

    /// The record, and the turns that `CycleNext` keeps in it, checked as the file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root) {
        const std::optional<StoredDictionary> values =
            StatefulSingleton<T>::CheckRecord(check, root, ClassName(typeid(T)));
        if (!values)
            return;
        for (const auto& [key, value] : *values)
            if (key.starts_with(IndexKeyPrefix))
                check.Expect<int>(*values, key);
    }

    /// Takes turns among `ids`, across runs, from a random start. Null when there are none.
    template <class Id>
    Id* CycleNext(const std::string& key, const std::vector<Id*>& ids) {
        if (ids.empty())
            return nullptr;
        const int count = int(ids.size());
        const int last = this->Get(key, -1);
        const int next = last < 0 || last >= count ? Random::Range(0, count) : (last + 1) % count;
        this->SetValue(key, next);
        return ids[std::size_t(next)];
    }

    void Save(bool background) { Storage::SaveLifecycle(GetLifecycle(), background); }

protected:
    void OnNewGameState() override {}
    std::string GetStorageKey() const override { return ClassName(typeid(T)); }
    StorageLifecycle GetLifecycle() const override { return StorageLifecycle::Forever; }
};

} // namespace KestrelEngine::Ads
