#pragma once

#include <string>

namespace Vantor {

/// The sound in assets/sounds/<name>.ogg, which is read when it is first heard. Without a name it is none.
struct AudioClip {
    AudioClip() = default;
    AudioClip(std::nullptr_t) {}
    explicit AudioClip(std::string name) : name(std::move(name)) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    std::string name;
};

} // namespace Vantor
