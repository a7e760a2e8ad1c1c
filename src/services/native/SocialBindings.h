/*
 * Two implementations of one interface that only write to the log: the first ignores its argument
 * and logs an error, the second logs the code it was given.
 */
#pragma once

#include "core/Namespaces.h"
#include "core/interfaces/ISocialBindings.h"
#include "engine/base/Log.h"

namespace KestrelEngine {

class SocialAndroidBindings : public ISocialBindings {
public:
    void SomethingCompletelyDifferent(const std::string&) override { Log::Error("Not implemented"); }
};

class SocialEditorBindings : public ISocialBindings {
public:
    void SomethingCompletelyDifferent(const std::string& code) override {
        Log::Info("SomethingCompletelyDifferent: " + code);
    }
};

} // namespace KestrelEngine
