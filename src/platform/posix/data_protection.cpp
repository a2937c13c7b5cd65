// AES-256-GCM under a random key in a file that only the user can read. The protected form is nonce, cipher text, tag.

#include "platform/data_protection.h"

#include "platform/data_folder.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>

namespace vantrel::platform {
namespace {

constexpr char KEY_FILE[] = "protection.key";
constexpr int KEY_SIZE = 32;
constexpr int NONCE_SIZE = 12;
constexpr int TAG_SIZE = 16;

using Key = std::array<unsigned char, KEY_SIZE>;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : _descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {
    }

    ~OpenFile()
    {
        if (_descriptor >= 0) {
            // A child that is just being started shares the descriptor, and would keep the lock.
            flock(_descriptor, LOCK_UN);
            close(_descriptor);
        }
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor() const { return _descriptor; }

    /// False also for a file that could not be opened.
    bool lock(int operation) const
    {
        while (flock(_descriptor, operation) != 0) {
            if (errno != EINTR) {
                return false;
            }
        }
        return true;
    }

private:
    int _descriptor;
};

std::optional<Key> read_key()
{
    const OpenFile file(user_data_folder() / KEY_FILE, O_RDONLY);
    Key key{};
    if (!file.lock(LOCK_SH) || read(file.descriptor(), key.data(), KEY_SIZE) != KEY_SIZE) {
        return std::nullopt;
    }
    return key;
}

// Of the threads and processes that race here, the first to get the lock writes the key. A file that holds anything is
// never overwritten: every stored secret depends on it.
void create_key()
{
    const std::filesystem::path folder = user_data_folder();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    const OpenFile file(folder / KEY_FILE, O_WRONLY | O_CREAT);
    if (!file.lock(LOCK_EX) || lseek(file.descriptor(), 0, SEEK_END) != 0) {
        return;
    }
    Key key{};
    const bool written = RAND_priv_bytes(key.data(), KEY_SIZE) == 1 &&
                         fchmod(file.descriptor(), S_IRUSR | S_IWUSR) == 0 &&
                         write(file.descriptor(), key.data(), KEY_SIZE) == KEY_SIZE && fsync(file.descriptor()) == 0;
    if (written) {
        fsync(OpenFile(folder, O_RDONLY).descriptor());
    } else {
        std::filesystem::resize_file(folder / KEY_FILE, 0, ignored);
    }
}

unsigned char* bytes_of(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

enum class Direction { decrypt = 0, encrypt = 1 };

// Turns `text` in place. Encrypting fills `tag`, decrypting checks it.
bool run_cipher(Direction direction, const Key& key, std::string& nonce, std::string& text, std::string& tag)
{
    const Cipher cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const bool encrypt = direction == Direction::encrypt;
    int length = 0;
    return cipher &&
           EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.data(), bytes_of(nonce),
                             static_cast<int>(direction)) == 1 &&
           EVP_CipherUpdate(cipher.get(), bytes_of(text), &length, bytes_of(text), static_cast<int>(text.size())) ==
               1 &&
           (encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_SET_TAG, TAG_SIZE, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher.get(), bytes_of(text) + length, &length) == 1 &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_GET_TAG, TAG_SIZE, tag.data()) == 1);
}

} // namespace

std::optional<std::string> protect_data(std::string_view plain)
{
    std::optional<Key> key = read_key();
    if (!key) {
        create_key();
        key = read_key();
    }
    std::string nonce(NONCE_SIZE, '\0');
    std::string text(plain);
    std::string tag(TAG_SIZE, '\0');
    if (!key || RAND_bytes(bytes_of(nonce), NONCE_SIZE) != 1 ||
        !run_cipher(Direction::encrypt, *key, nonce, text, tag)) {
        return std::nullopt;
    }
    return nonce + text + tag;
}

std::optional<std::filesystem::path> damaged_key_file()
{
    const std::filesystem::path path = user_data_folder() / KEY_FILE;
    std::error_code error;
    // An empty file is taken as missing, and filled.
    const bool holds_something = std::filesystem::file_size(path, error) > 0 && !error;
    return holds_something && !read_key() ? std::optional(path) : std::nullopt;
}

std::optional<std::string> restore_data(std::string_view protected_bytes)
{
    const std::optional<Key> key = read_key();
    if (!key || protected_bytes.size() < NONCE_SIZE + TAG_SIZE) {
        return std::nullopt;
    }
    std::string nonce(protected_bytes.substr(0, NONCE_SIZE));
    std::string text(protected_bytes.substr(NONCE_SIZE, protected_bytes.size() - NONCE_SIZE - TAG_SIZE));
    std::string tag(protected_bytes.substr(protected_bytes.size() - TAG_SIZE));
    if (!run_cipher(Direction::decrypt, *key, nonce, text, tag)) {
        return std::nullopt;
    }
    return text;
}

} // namespace vantrel::platform
