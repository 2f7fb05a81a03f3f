#pragma once

#include "velmar/server/Database.h"

#include <optional>

namespace velmar {

/// A user as the server's own tables know them.
struct Account {
    QString code;
    /// "A" administrator, "D" may run every program, "C" only those granted.
    QString type;
    QList<int> companies{};
    QStringList programs{};
    bool blocked = false;
    QString blockedMessage{};
};

/// Creates those of the server's own tables that the database lacks.
void createServerTables(Database& database);

/// PBKDF2 rounds for a new credential. Each account keeps its own count, so this can be raised.
inline constexpr int credentialRounds = 210'000;

/// Adds the user, or replaces their type, credential and rights: whether they are blocked, and with
/// which message, stays as it is. Only a salted hash of the credential is kept.
void saveAccount(Database& database, const Account& account, const QString& credential,
                 int rounds = credentialRounds);

bool isBlocked(Database& database, const QString& user);

/// The account, if the credential is its own. An unknown user and a wrong credential give the same
/// answer, after the same work.
std::optional<Account> authenticate(Database& database, const QString& user,
                                    const QString& credential);

} // namespace velmar
