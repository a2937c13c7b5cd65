#include "platform/data_protection.h"

#include <windows.h>

#include <wincrypt.h>

#include <memory>

namespace vantrel::platform {
namespace {

DATA_BLOB blob_of(std::string& bytes)
{
    return {.cbData = static_cast<DWORD>(bytes.size()), .pbData = reinterpret_cast<BYTE*>(bytes.data())};
}

// Takes over a blob that the system has allocated.
std::string take(const DATA_BLOB& blob)
{
    const std::unique_ptr<void, decltype(&LocalFree)> owner(blob.pbData, &LocalFree);
    std::string bytes(blob.pbData, blob.pbData + blob.cbData);
    SecureZeroMemory(blob.pbData, blob.cbData);
    return bytes;
}

} // namespace

std::optional<std::string> protect_data(std::string_view plain)
{
    std::string bytes(plain);
    DATA_BLOB input = blob_of(bytes);
    DATA_BLOB output{};
    if (!CryptProtectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) {
        return std::nullopt;
    }
    return take(output);
}

std::optional<std::string> restore_data(std::string_view protected_bytes)
{
    std::string bytes(protected_bytes);
    DATA_BLOB input = blob_of(bytes);
    DATA_BLOB output{};
    if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) {
        return std::nullopt;
    }
    return take(output);
}

std::optional<std::filesystem::path> damaged_key_file()
{
    return std::nullopt;
}

} // namespace vantrel::platform
