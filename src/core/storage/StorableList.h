#pragma once

#include "core/storage/StoredValue.h"

namespace KestrelEngine {

/// A list that is stored as a record, with its items under "0", "1", ... `T` is anything a `StoredValue` can hold.
template <class T>
class StorableList : public std::vector<T>, public IStorable {
public:
    using std::vector<T>::vector;

    void FromStorage(const StoredDictionary& dictionary) override {
        this->clear();
        for (const auto& [key, value] : dictionary)
            this->push_back(value.IsNull() ? T() : value.template As<T>());
    }

    StoredDictionary ToStorage() const override {
        StoredDictionary dictionary;
        for (const T& item : *this)
            dictionary.Set(std::to_string(dictionary.Count()), item);
        return dictionary;
    }
};

} // namespace KestrelEngine
