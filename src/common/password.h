#pragma once

#include <QString>

#include <optional>

// The most characters that the login window takes.
inline constexpr int passwordLimit = 20;

// The salted hash that usermanager.userpass stores; nothing when it cannot be computed.
std::optional<QString> hashPassword(const QString &password);

bool verifyPassword(const QString &hash, const QString &password);
