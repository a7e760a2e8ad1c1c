#pragma once

namespace KestrelEngine {

class StoredDictionary;

/// A record that a storage tree can hold. It needs a constructor without arguments, and an entry in `StorableTypes`
/// to come back from a file as itself.
class IStorable {
public:
    virtual ~IStorable() = default;

    virtual void FromStorage(const StoredDictionary& dictionary) = 0;
    virtual StoredDictionary ToStorage() const = 0;

    /// Decides whether storing `other` in its place is a change.
    virtual bool Equals(const IStorable& other) const { return this == &other; }
};

} // namespace KestrelEngine
