#include "common/password.h"

#include <sodium.h>

std::optional<QString> hashPassword(const QString &password)
{
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0
        || crypto_pwhash_str(hash, bytes.constData(), bytes.size(),
                             crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
               != 0) {
        return std::nullopt;
    }
    return QString::fromLatin1(hash);
}

bool verifyPassword(const QString &hash, const QString &password)
{
    const QByteArray bytes = password.toUtf8();
    return sodium_init() >= 0
           && crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size())
                  == 0;
}
