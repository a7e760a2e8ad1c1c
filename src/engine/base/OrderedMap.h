#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantor {

/// A hash map that iterates in insertion order. References and iterators stay valid until their entry is removed.
///
///     for (auto& [key, value] : map) ...
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& [key, value] : items)
            Set(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other)
            Append(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    bool Contains(const Key& key) const { return index.contains(key); }
    int Count() const { return int(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }

    /// Null when the key is missing.
    const Value* Find(const Key& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws `std::out_of_range` when the key is missing.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value GetOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Appends a default value when the key is missing.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Append(key, Value());
    }

    /// A key that is already there keeps its place.
    Value& Set(const Key& key, Value value) {
        Value* existing = Find(key);
        return existing ? *existing = std::move(value) : Append(key, std::move(value));
    }

    /// Throws `std::invalid_argument` when the key is already there.
    Value& Add(const Key& key, Value value) {
        if (Contains(key))
            throw std::invalid_argument("An item with the same key has already been added.");
        return Append(key, std::move(value));
    }

    bool Remove(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end())
            return false;
        Erase(found->second);
        return true;
    }

    /// Returns the entry after the removed one.
    iterator Erase(const_iterator position) {
        index.erase(position->first);
        return entries.erase(position);
    }

    void Clear() {
        index.clear();
        entries.clear();
    }

    // Copies, for loops that change the map.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : entries)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : entries)
            values.push_back(entry.second);
        return values;
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    /// The same entries in the same order.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    Value& Append(const Key& key, Value value) {
        const auto entry = entries.emplace(entries.end(), key, std::move(value));
        index.emplace(entry->first, entry);
        return entry->second;
    }

    std::list<value_type> entries;
    std::unordered_map<Key, iterator, Hash> index;
};

} // namespace Vantor
