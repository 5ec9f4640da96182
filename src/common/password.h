#pragma once

#include <QString>

#include <optional>

// The most characters that the login window takes.
inline constexpr int passwordLimit = 20;

// The salted hash that usermanager.userpass stores; nothing when it cannot be computed.
std::optional<QString> hashPassword(const QString &password);

// Whether the stored text is such a hash. Users written by hand or by another tool may hold
// their password as plain text.
bool isPasswordHash(const QString &stored);
// The password against the stored hash, or against the plain text stored in its place. An empty
// stored text is no password and matches nothing.
bool verifyPassword(const QString &stored, const QString &password);
// Stores the user's password as its hash; committed, or rolled back.
bool storePassword(const QString &userid, const QString &password);
