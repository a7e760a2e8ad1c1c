#pragma once

#include "engine/base/Log.h"

#include <cstdio>

namespace Vantor {

/// Appends the log to a file for as long as it lives. A full file becomes `path` + ".old", so at most twice
/// `maxBytes` are kept. A file that cannot be written is silently done without.
class LogFile : public Trackable {
public:
    static constexpr std::size_t DefaultMaxBytes = 1 << 20;

    explicit LogFile(std::string path, std::size_t maxBytes = DefaultMaxBytes);

private:
    void Open();
    void Write(LogType type, const std::string& message);

    std::string path;
    std::size_t maxBytes;
    std::size_t size = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

} // namespace Vantor
