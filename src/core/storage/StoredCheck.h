#pragma once

#include "core/storage/StorageLifecycle.h"
#include "core/storage/StoredValue.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace KestrelEngine {

/// What the readers of a tree need of its values. A save file holding a value that its reader cannot use counts as
/// damaged, like one that does not decode, and the load passes over it to an older file. Each reader checks the
/// values it reads, with its own key constants, when the file is loaded: before anything has taken up the tree, and
/// before any save could write a damaged city again.
///
///     void SaleManager::CheckStored(StoredCheck& check, const StoredDictionary& root) {
///         if (const auto state = check.Expect<StoredDictionary>(root, "SaleManager"))
///             check.Expect<std::int64_t>(*state, ExpirationKey, StoredCheck::AtLeast<std::int64_t>(0));
///     }
class StoredCheck {
public:
    using Reader = std::function<void(StoredCheck&, const StoredDictionary& root)>;

    /// At start, before the tree is first loaded.
    static void AddReader(StorageLifecycle lifecycle, Reader reader);
    /// Every reader of the lifecycle over one root.
    static StoredCheck Run(StorageLifecycle lifecycle, const StoredDictionary& root);

    /// Whether a present value fits; missing and null values stand for the reader's default.
    template <class T>
    using Usable = std::function<bool(const T&)>;

    template <class T>
    static Usable<T> Between(T least, T most) {
        return [=](const T& value) { return value >= least && value <= most; };
    }
    template <class T>
    static Usable<T> AtLeast(T least) {
        return Between(least, std::numeric_limits<T>::max());
    }
    /// No NaN, no infinity.
    template <std::floating_point T>
    static Usable<T> Finite() {
        return [](const T& value) { return std::isfinite(value); };
    }

    /// The value when it is a usable `T`; nothing when it is missing, null, or refused.
    template <class T>
    std::optional<T> Expect(const StoredDictionary& dictionary, const std::string& key, const Usable<T>& usable = {}) {
        const StoredValue* entry = dictionary.Find(key);
        if (!entry || entry->IsNull())
            return std::nullopt;
        return Accept(dictionary, key, entry->TryAs<T>(), usable, *entry);
    }
    /// The same, where a stored null would put a default in place of what the player had.
    template <class T>
    std::optional<T> ExpectNotNull(const StoredDictionary& dictionary, const std::string& key,
                                   const Usable<T>& usable = {}) {
        const StoredValue* entry = dictionary.Find(key);
        if (!entry)
            return std::nullopt;
        return Accept(dictionary, key, entry->TryAs<T>(), usable, *entry);
    }
    /// For a value of which a part is sound, such as an amount with one negative currency: it is refused all the
    /// same, but where no whole file is left, what `mend` makes of it takes its place, so that the rest is kept.
    template <class T>
    std::optional<T> ExpectOrMend(const StoredDictionary& dictionary, const std::string& key, const Usable<T>& usable,
                                  const std::function<T(const T&)>& mend, bool nullIsDefault = true) {
        const StoredValue* entry = dictionary.Find(key);
        if (!entry || (entry->IsNull() && nullIsDefault))
            return std::nullopt;
        std::optional<T> value = entry->TryAs<T>();
        if (value && !usable(*value)) {
            refusals.push_back({dictionary, key, "its value " + entry->ToString() + " is out of range", mend(*value)});
            return std::nullopt;
        }
        return Accept(dictionary, key, std::move(value), {}, *entry);
    }
    /// For what the typed helpers cannot say.
    void Refuse(const StoredDictionary& dictionary, const std::string& key, const std::string& why);
    /// For what every file the game writes holds, named by its path from the root. A file without it is usable, but
    /// the load passes over it when an older file holds it: defaults silently put in place of the player's own. What
    /// a newer build adds is held by no older file, so it never makes an older file look damaged.
    void Lack(const std::string& name);
    /// `Lack` of `dictionary`'s `key` by `name`, or that it is held; whether it is held.
    bool Always(const StoredDictionary& dictionary, const std::string& key, const std::string& name);
    /// For an entry of a set that only grows, such as the achievements' records, whose names the reader cannot know
    /// beforehand: a file without one that an older file has is passed over in the same way.
    void Member(const std::string& name);
    /// While it lasts, the names that `Lack`, `Always` and `Member` are told are below the root's entry `key`: the
    /// reader of an entry knows its keys, not where the entry lies.
    class Within {
    public:
        Within(StoredCheck& check, const std::string& key) : check(check), outer(check.scope) {
            check.scope = outer + key + "/";
        }
        ~Within() { check.scope = outer; }
        Within(const Within&) = delete;
        Within& operator=(const Within&) = delete;

    private:
        StoredCheck& check;
        std::string outer;
    };

    bool IsWhole() const { return refusals.empty(); }
    /// What this check's file lacks and `other`'s holds.
    std::vector<std::string> HeldOnlyBy(const StoredCheck& other) const;
    /// The first refusals and what is lacking, for the log.
    std::string Describe() const;
    /// So that their readers take their defaults, or the mended value: the most that can be read where no whole file
    /// is left.
    void RemoveRefused() const;

private:
    template <class T>
    std::optional<T> Accept(const StoredDictionary& dictionary, const std::string& key, std::optional<T> value,
                            const Usable<T>& usable, const StoredValue& entry) {
        if (!value)
            Refuse(dictionary, key, "its type " + entry.TypeName() + " is unexpected");
        else if (usable && !usable(*value))
            Refuse(dictionary, key, "its value " + entry.ToString() + " is out of range");
        else
            return value;
        return std::nullopt;
    }

    struct Refusal {
        StoredDictionary dictionary;
        std::string key;
        std::string why;
        /// What takes the refused value's place; none to remove it.
        std::optional<StoredValue> mended;
    };
    std::vector<Refusal> refusals;
    std::vector<std::string> lacking;
    std::set<std::string> held;
    std::set<std::string> members;
    std::string scope;
};

} // namespace KestrelEngine
