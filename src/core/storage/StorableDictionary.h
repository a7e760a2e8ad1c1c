#pragma once

#include "core/storage/StoredValue.h"

namespace KestrelEngine {

/// A map that is stored as a record with the same keys. `T` is anything a `StoredValue` can hold.
template <class T>
class StorableDictionary : public OrderedMap<std::string, T>, public IStorable {
public:
    void FromStorage(const StoredDictionary& dictionary) override {
        this->Clear();
        for (const auto& [key, value] : dictionary)
            (*this)[key] = value.IsNull() ? T() : value.template As<T>();
    }

    StoredDictionary ToStorage() const override {
        StoredDictionary dictionary;
        for (const auto& [key, value] : *this)
            dictionary.Set(key, value);
        return dictionary;
    }
};

} // namespace KestrelEngine
