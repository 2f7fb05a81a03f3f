/*
 * Keeps the server's user accounts and checks credentials against them. saveAccount derives a hash
 * from the credential with a fresh salt and stores it with the salt and the number of rounds;
 * authenticate repeats the derivation with the stored salt and rounds, and reads the user's
 * companies and programs only after the hashes match. createServerTables has to run first on a new
 * database, because the other functions expect its tables.
 */
#include "velmar/server/Accounts.h"

#include "platform/data/Exception.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

using namespace platform;

namespace velmar {
namespace {

// In bytes: as hex it takes 64 characters, the width of the hash column. With another size,
// sameHash would refuse every hash already stored.
constexpr int hashSize = 32;

// The salt goes in as its hex text, not as the bytes behind it. Decoding it first would make every
// stored hash useless.
QByteArray hashOf(const QString& credential, const QString& salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, credential.toUtf8(),
                                              salt.toUtf8(), rounds, hashSize);
}

QString newSalt()
{
    // Four numbers of 32 bits are 16 bytes, or 32 hex characters, which fills the salt column.
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    return QByteArray(reinterpret_cast<const char*>(random.data()), sizeof random).toHex();
}

/// Takes the same time wherever the two differ.
bool sameHash(const QByteArray& left, const QByteArray& right)
{
    // This also turns away the empty hash that authenticate uses for an unknown user.
    if (left.size() != hashSize || right.size() != hashSize)
        return false;
    int difference = 0;
    for (int at = 0; at < hashSize; ++at)
        difference |= left[at] ^ right[at];
    return difference == 0;
}

} // namespace

void createServerTables(Database& database)
{
    for (const char* table : {
             "vm_user (code VARCHAR(30) PRIMARY KEY, user_type VARCHAR(1) NOT NULL,"
             " salt VARCHAR(32) NOT NULL, rounds INTEGER NOT NULL, hash VARCHAR(64) NOT NULL,"
             " blocked SMALLINT NOT NULL, blocked_message VARCHAR(200))",
             "vm_user_company (user_code VARCHAR(30) NOT NULL, cod_empr SMALLINT NOT NULL,"
             " PRIMARY KEY (user_code, cod_empr))",
             "vm_user_program (user_code VARCHAR(30) NOT NULL, program VARCHAR(30) NOT NULL,"
             " PRIMARY KEY (user_code, program))",
             "vm_program (program VARCHAR(30) PRIMARY KEY, path TEXT NOT NULL)",
             "vm_setting (name VARCHAR(30) PRIMARY KEY, setting TEXT NOT NULL)",
             "vm_note (user_code VARCHAR(30) NOT NULL, form VARCHAR(60) NOT NULL,"
             " note TEXT NOT NULL, PRIMARY KEY (user_code, form))",
             "vm_exit (user_code VARCHAR(30) NOT NULL, program VARCHAR(30) NOT NULL,"
             " left_at TIMESTAMP NOT NULL)",
         })
        database.execute(QString("CREATE TABLE IF NOT EXISTS ") + table);
}

void saveAccount(Database& database, const Account& account, const QString& credential, int rounds)
{
    if (account.code.isEmpty() || credential.isEmpty())
        throw Exception("El usuario y su clave no pueden estar vacíos.");
    if (!QStringList{"A", "C", "D"}.contains(account.type))
        throw Exception("El tipo de usuario debe ser A, C o D.");

    // Rights are deleted and written anew, so those missing from `account` are withdrawn. The
    // function opens no transaction: a caller who wants all of its statements or none runs it
    // inside Database::transaction.
    database.execute("DELETE FROM vm_user_company WHERE user_code = ?", {account.code});
    database.execute("DELETE FROM vm_user_program WHERE user_code = ?", {account.code});

    const QString salt = newSalt();
    // The update leaves out both blocked columns, so the values passed for them count only when
    // the user is new.
    database.execute("INSERT INTO vm_user VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (code) DO UPDATE"
                     " SET user_type = excluded.user_type, salt = excluded.salt,"
                     " rounds = excluded.rounds, hash = excluded.hash",
                     {account.code, account.type, salt, rounds,
                      QString(hashOf(credential, salt, rounds).toHex()), account.blocked,
                      account.blockedMessage});
    for (const int company : account.companies)
        database.execute("INSERT INTO vm_user_company VALUES (?, ?)", {account.code, company});
    for (const QString& program : account.programs)
        database.execute("INSERT INTO vm_user_program VALUES (?, ?)", {account.code, program});
}

bool isBlocked(Database& database, const QString& user)
{
    return !database.rows("SELECT 1 FROM vm_user WHERE code = ? AND blocked <> 0", {user}).empty();
}

std::optional<Account> authenticate(Database& database, const QString& user,
                                    const QString& credential)
{
    const auto found = database.rows("SELECT salt, rounds, hash, user_type, blocked,"
                                     " blocked_message FROM vm_user WHERE code = ?",
                                     {user});
    // An unknown user gets a row with the full number of rounds, so that the slow derivation runs
    // for them too. Three values are enough: its empty hash never matches, and the function
    // returns before it reads the fourth.
    const Value::Array row = found.empty() ? Value::Array{"", credentialRounds, ""} : found.front();
    if (!sameHash(hashOf(credential, row[0].toText(), row[1].toInt()),
                  QByteArray::fromHex(row[2].toBlob())))
        return std::nullopt;

    // A blocked user gets an account as well, with the message to show; refusing them is up to the
    // caller.
    Account account{.code = user,
                    .type = row.at(3).toText(),
                    .blocked = row.at(4).toBool(),
                    .blockedMessage = row.at(5).toText()};
    for (const auto& company : database.rows(
             "SELECT cod_empr FROM vm_user_company WHERE user_code = ? ORDER BY cod_empr", {user}))
        account.companies += company[0].toInt();
    for (const auto& program :
         database.rows("SELECT program FROM vm_user_program WHERE user_code = ?", {user}))
        account.programs += program[0].toText();
    return account;
}

} // namespace velmar
