#include "engine/base/LogFile.h"

#include "engine/base/Format.h"

#include <filesystem>

namespace Vantor {
namespace {

constexpr const char* TypeNames[] = {"debug", "info", "warning", "error", "assert", "exception"};

} // namespace

LogFile::LogFile(std::string path, std::size_t maxBytes)
    : path(std::move(path)), maxBytes(maxBytes), file(nullptr, std::fclose) {
    Open();
    Log::MessageReceived().Add(this, &LogFile::Write);
}

void LogFile::Open() {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    file.reset(std::fopen(path.c_str(), "ae"));
    size = file ? std::size_t(std::max(0L, std::ftell(file.get()))) : 0;
}

void LogFile::Write(LogType type, const std::string& message) {
    std::string line =
        Format("{0:yyyy-MM-dd HH:mm:ss.fff} {1}: {2}", DateTime::UtcNow(), TypeNames[int(type)], message);
    line.resize(std::min(line.size(), maxBytes - 1));
    line += '\n';
    if (file && size + line.size() > maxBytes) {
        if (std::rename(path.c_str(), (path + ".old").c_str()) != 0)
            std::remove(path.c_str());
        Open();
    }
    if (!file)
        return;
    size += std::fwrite(line.data(), 1, line.size(), file.get());
    std::fflush(file.get());
}

} // namespace Vantor
