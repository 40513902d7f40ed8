/*
 * Encrypts with libsodium's secretbox, which also detects changes, and gives Base64 text. A box is
 * the nonce followed by the authenticated ciphertext; Seal draws a random nonce and Open reads it
 * back from the front, so only the key has to be kept elsewhere.
 */
#include "platform/storage/SecretBox.h"

#include <sodium.h>

#include <stdexcept>

namespace {

constexpr qsizetype NonceSize = crypto_secretbox_NONCEBYTES;
// With a nonce of 24 bytes and a tag of 16, a text of 5 bytes becomes a box of 45, or 60
// characters of Base64.
constexpr qsizetype Overhead = NonceSize + crypto_secretbox_MACBYTES;

void InitializeSodium() {
    // Calling this again is fine: sodium_init returns 1 when the library is already running, and
    // only a negative result is a failure.
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium can't start");
    }
}

unsigned char* Bytes(QByteArray& array) {
    return reinterpret_cast<unsigned char*>(array.data());
}

const unsigned char* Bytes(const QByteArray& array) {
    return reinterpret_cast<const unsigned char*>(array.constData());
}

} // namespace

QByteArray SecretBox::NewKey() {
    InitializeSodium();
    QByteArray key(crypto_secretbox_KEYBYTES, 0);
    crypto_secretbox_keygen(Bytes(key));
    return key;
}

bool SecretBox::IsKey(const QByteArray& key) {
    return key.size() == crypto_secretbox_KEYBYTES;
}

SecretBox::SecretBox(QByteArray key) : _key(std::move(key)) {
    Q_ASSERT(IsKey(_key));
    InitializeSodium();
}

QString SecretBox::Seal(const QString& text) const {
    const QByteArray plain = text.toUtf8();
    QByteArray box(Overhead + plain.size(), 0);
    randombytes_buf(Bytes(box), NonceSize);
    crypto_secretbox_easy(Bytes(box) + NonceSize, Bytes(plain), plain.size(), Bytes(box), Bytes(_key));
    return QString::fromLatin1(box.toBase64());
}

std::optional<QString> SecretBox::Open(const QString& sealed) const {
    const QByteArray box = QByteArray::fromBase64(sealed.toLatin1());
    // Keeps the size below from going negative. A box of exactly the overhead is a sealed empty
    // text.
    if (box.size() < Overhead) {
        return std::nullopt;
    }
    QByteArray plain(box.size() - Overhead, 0);
    if (crypto_secretbox_open_easy(Bytes(plain), Bytes(box) + NonceSize, box.size() - NonceSize, Bytes(box),
                                   Bytes(_key)) != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(plain);
}
