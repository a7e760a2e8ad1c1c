#include "engine/base/Files.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace Vantor::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowCannotWrite(const fs::path& path, int error) {
    throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
}

bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR)
            return false;
        contents.remove_prefix(std::size_t(std::max<ssize_t>(written, 0)));
    }
    return true;
}

} // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> ReadText(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string contents;
    char buffer[1 << 16];
    while (const std::size_t count = std::fread(buffer, 1, sizeof(buffer), file.get()))
        contents.append(buffer, count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return contents;
}

std::optional<Bytes> ReadBytes(const std::string& path) {
    const auto contents = ReadText(path);
    return contents ? std::optional(ToBytes(*contents)) : std::nullopt;
}

void WriteSafely(const std::string& path, std::string_view contents, Access access) {
    const fs::path target = fs::absolute(path);
    const fs::path temporary = target.parent_path() / ("tmp_" + target.filename().string());
    CreateFolder(target.parent_path());
    // A leftover would pass on its permissions.
    unlink(temporary.c_str());
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0)
        ThrowCannotWrite(target, errno);
    int error = WriteAll(descriptor, contents) && fsync(descriptor) == 0 ? 0 : errno;
    // Some file systems report a failed write only at the close.
    if (close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        ThrowCannotWrite(target, error);
    }
}

void WriteSafely(const std::string& path, ByteSpan contents, Access access) {
    WriteSafely(path, AsText(contents), access);
}

void CreateFolder(const std::string& path) {
    fs::create_directories(path);
}

void Delete(const std::string& path) {
    fs::remove(path);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (entry.is_regular_file(ignored))
            names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

} // namespace Vantor::Files
