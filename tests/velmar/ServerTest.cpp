#include "tests/support/Payroll.h"

#include "platform/os/Files.h"
#include "platform/os/Home.h"
#include "platform/os/IniFile.h"
#include "velmar/core/SClientDataSet.h"
#include "velmar/server/ServerObjects.h"
#include "velmar/server/ServerSettings.h"

#include <QScopeGuard>

#include <future>

using namespace platform;
using namespace velmar;

namespace tests {
namespace {

QString text(const char16_t* wide)
{
    return QString::fromUtf16(wide);
}

class Client : public Payroll {
protected:
    explicit Client(Engine engine = Engine::SQLite) : Payroll(engine)
    {
        query.RemoteServer = &connection;
    }

    QString serverName() const { return ServerSettings::nameFor(DatabaseLocation(login.database)); }

    void connectTo(const QString& computer)
    {
        connection.close();
        connection.address = {
            computer, text(objects::remoteClassId), text(objects::remoteName), {}};
        connection.open();
    }

    /// Always claims to be an administrator.
    int logIn(const QString& user, const QString& password = credential)
    {
        Value::Array arguments{Value::Array{"", user, password, "A", 1, "VNmRdepq", "", "DCOM"},
                               Value::Array(), ""};
        const int result = connection.server().invoke("ProgramLogin", arguments).toInt();
        reply = arguments[1];
        error = arguments[2].toText();
        return result;
    }

    void enterCompany(int company)
    {
        connection.call("AsignaEmpresa", {Value(Value::Array{company})});
    }

    void enter()
    {
        connectTo(serverName());
        logIn("ADMIN");
        enterCompany(1);
    }

    void select(const QString& sql, DataSet::Key parameters = {})
    {
        query.close();
        query.setCommandText(sql);
        query.reopen(parameters);
    }

    SDCOMConnection connection{nullptr, "connection"};
    SClientDataSet query{nullptr, "query", "DtsPtemporal"};
    Value reply;
    QString error;
};

using Server = OnBothEngines<Client>;
TEST_ON_BOTH_ENGINES(Server);

TEST_P(Server, AnswersFromItsOwnTablesWhateverTheClientClaims)
{
    connectTo(serverName());
    EXPECT_EQ(logIn("INVITADO"), 2);
    EXPECT_EQ(reply.at(11), "1C0000N");
    EXPECT_EQ(reply.at(7), "1");
    EXPECT_EQ(logIn("ADMIN"), 2);
    EXPECT_EQ(reply.at(11), "1A0000N");
    EXPECT_EQ(reply.at(8),
              R"("CORPORACIÓN REGIONAL SERRANÍA DEL ÑAMBÍ","FUNDACIÓN ALTOS DEL CAÑAVERAL")");
    EXPECT_EQ(reply.at(0), GetParam() == Engine::SQLite ? "SQLITE" : "PG");

    for (const auto& [user, password] : {std::pair{"ADMIN", "wrong"},
                                         {"ADMIN", ""},
                                         {"NOBODY", credential},
                                         {"' OR '1'='1", credential}}) {
        EXPECT_EQ(logIn(user, password), 1) << user;
        EXPECT_EQ(error, "Usuario o clave incorrectos.");
        EXPECT_THAT(reply.toArray(), IsEmpty());
    }
    EXPECT_EQ(count("SELECT count(DISTINCT hash) FROM vm_user"), 3)
        << "one credential, three salts";
}

TEST_P(Server, ServesDataOnlyAfterALoginAndACompanyOfTheUsers)
{
    const auto isServed = [&] {
        return failureOf([&] { select("SELECT * FROM nm_preno"); }).isEmpty();
    };
    execute("UPDATE vm_user SET blocked = 1 WHERE code = 'INVITADO'");
    connectTo(serverName());

    EXPECT_THROW(enterCompany(1), Exception);
    logIn("INVITADO");
    EXPECT_THROW(enterCompany(1), Exception);
    logIn("PEDRO");
    EXPECT_FALSE(isServed());
    EXPECT_THROW(enterCompany(2), Exception);
    EXPECT_FALSE(isServed());
    enterCompany(1);
    EXPECT_TRUE(isServed());

    logIn("PEDRO", "wrong");
    EXPECT_FALSE(isServed());
    EXPECT_THROW(enterCompany(1), Exception);
}

TEST_P(Server, ProvidersCannotWrite)
{
    enter();
    const int before = count("SELECT count(*) FROM nm_preno");
    for (const char* sql : {"DELETE FROM nm_preno", "SELECT 1; DELETE FROM nm_preno",
                            "WITH gone AS (DELETE FROM nm_preno RETURNING 1) SELECT * FROM gone",
                            "SELECT * INTO stolen FROM nm_preno"})
        EXPECT_THROW(select(sql), EDatabaseError) << sql;
    EXPECT_THROW(Database(DatabaseLocation(login.database), Database::Access::Read)
                     .execute("DELETE FROM nm_preno"),
                 EDatabaseError);
    EXPECT_EQ(count("SELECT count(*) FROM nm_preno"), before);
}

TEST_P(Server, ValuesTravelAlikeOnBothEnginesInAnyTimeZone)
{
    const auto restore = qScopeGuard([] {
        qunsetenv("TZ");
        tzset();
    });
    // Santiago had no midnight on that day.
    execute("UPDATE nm_preno SET fec_acum = '2024-09-08 00:00:00' WHERE cod_conc = 1");
    for (const char* zone : {"America/Bogota", "America/Santiago", "Asia/Tokyo"}) {
        qputenv("TZ", zone);
        tzset();
        enter();
        select("SELECT fec_acum FROM nm_preno WHERE fec_acum >= :day AND fec_acum <= :day",
               {{"day", at(2024, 9, 8)}});
        EXPECT_EQ(query.recordCount(), count("SELECT count(*) FROM nm_preno WHERE cod_conc = 1"));
        EXPECT_EQ(query.value(0).toDateTime().date(), QDate(2024, 9, 8)) << zone;
    }

    select("SELECT cod_conc, val_acum, nro_cont FROM nm_preno WHERE cod_conc = :big",
           {{"big", 70000}});
    ASSERT_EQ(query.recordCount(), 0);
    EXPECT_EQ(query.field("COD_CONC").type, ValueType::Integer);
    EXPECT_EQ(query.field("VAL_ACUM").type, ValueType::Float);
    EXPECT_EQ(query.field("NRO_CONT").width, 12);

    select("SELECT cod_empr FROM gn_empre WHERE :empty = ''", {{"empty", QString()}});
    EXPECT_EQ(query.recordCount(), 2);
}

TEST_P(Server, AFailureAmongTheRowsGivesNoRowsAndTheNextQueryWorks)
{
    enter();
    // It overflows in the second row.
    EXPECT_THROW(select("SELECT abs(-9223372036854775806 - cod_empr) % 2 FROM gn_empre"),
                 EDatabaseError);
    EXPECT_FALSE(query.isOpen());
    select("SELECT * FROM gn_empre");
    EXPECT_EQ(query.recordCount(), 2);
}

TEST_P(Server, ABurstOfQueriesLetsWritersThroughAndSurvivesAFailure)
{
    enter();
    {
        const SDCOMConnection::Burst burst(&connection);
        EXPECT_THROW(select("SELECT nada"), EDatabaseError);
        select("SELECT * FROM nm_nccon");
        auto writer = std::async(std::launch::async, [this] { execute("DELETE FROM nm_nccon"); });
        while (writer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            select("SELECT * FROM nm_nccon");
        writer.get();
        select("SELECT * FROM nm_nccon");
        EXPECT_TRUE(query.isEmpty());
    }
    execute("DELETE FROM nm_eparc");
}

TEST_P(Server, TheExitNoticeGivesUpOnALockedDatabaseAndSaysThatItIsInUse)
{
    enter();
    std::promise<void> locked;
    std::promise<void> answered;
    auto otherProgram = std::async(std::launch::async, [&] {
        Database other(DatabaseLocation(login.database), Database::Access::Write);
        other.execute(GetParam() == Engine::SQLite ? "BEGIN EXCLUSIVE" : "BEGIN; LOCK vm_exit");
        locked.set_value();
        // A notice that waits for longer than this gets through.
        answered.get_future().wait_for(std::chrono::seconds(20));
    });
    locked.get_future().wait();
    EXPECT_THAT(failureOf([&] { connection.call("ActualizarSalidas", {"VNmRdepq"}); }),
                Has("está en uso"));
    answered.set_value();
}

TEST_F(Client, TheLocalObjectNeedsItsTokenAndAServer)
{
    connection.address = {
        {}, text(objects::localClassId), text(objects::localName), "0123456789abcdef"};
    EXPECT_THAT(failureOf([&] { connection.open(); }), Has("no está registrado"));

    connection.address.token = text(objects::localToken);
    connection.open();
    EXPECT_THROW(logIn("ADMIN"), Exception);

    IniFile settings(homePath("servers.ini"));
    settings.setValue("abierto", "database", login.database);
    settings.setValue("abierto", "launch_check", "off");
    settings.save();
    connection.call("Set_Appserver", {"SOCKET", "abierto"});
    EXPECT_EQ(logIn("ADMIN"), 0);
}

TEST_F(Client, ADatabaseThatCannotBeReachedGetsAClearMessage)
{
    replaceFile(path("damaged.db"), QByteArray(5000, 'x'));
    const std::pair<QString, const char*> cases[] = {
        {path("missing.db"), "No existe la base de datos"},
        {path("damaged.db"), "está dañada"},
        {"postgresql://velmar@127.0.0.1:1/nomina", "No hay conexión con la base de datos"},
        {"postgresql://velmar:secreto@127.0.0.1/nomina", "no admite contraseña"},
        {"mysql://127.0.0.1/nomina", "debe ser un archivo de SQLite"},
    };
    for (const auto& [database, complaint] : cases) {
        login.database = database;
        const QString failure = failureOf([&] { connectTo(serverName()); });
        EXPECT_THAT(failure, Has(complaint));
        EXPECT_THAT(failure + readFile(homePath("servers.ini")), Not(Has("secreto")));
    }
    EXPECT_FALSE(QFile::exists(path("missing.db")));
    EXPECT_THAT(failureOf([&] { connectTo("nadie"); }), Has("no está configurado"));
}

} // namespace
} // namespace tests
