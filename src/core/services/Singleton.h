#pragma once

#include "core/Namespaces.h"
#include "engine/base/Process.h"

#include <memory>

namespace KestrelEngine {

/// Base of a plain object that is made at first use and lives as long as the process. `T` needs a public constructor
/// without arguments, which must not call `Instance`.
template <class T>
class Singleton {
public:
    static T& Instance() {
        std::unique_ptr<T>& instance = Process::State<Holder>().instance;
        if (!instance)
            instance = std::make_unique<T>();
        return *instance;
    }

    static bool IsAvailable() { return Process::State<Holder>().instance != nullptr; }

private:
    struct Holder {
        std::unique_ptr<T> instance;
    };
};

} // namespace KestrelEngine
