/*
 * Answers a client's calls by method name and its queries by provider name, reading through one
 * read-only connection. attach() picks the database, ProgramLogin sets the user and AsignaEmpresa
 * the company; later calls reach that state through database(), user() and company(), which throw
 * while it is missing. Going back a step clears what follows: attaching logs out, and logging out
 * forgets the company. Results travel in the return value, in elements of the argument array that
 * handlers overwrite, or through a row sink.
 */
#include "velmar/server/Session.h"

#include "platform/data/Exception.h"
#include "platform/data/Text.h"

using namespace platform;

namespace velmar {
namespace {

// Both values other than Refused leave m_user set; which of them is returned depends on
// m_launchCheck alone.
enum LoginResult { LoggedIn = 0, Refused = 1, LoggedInIfLaunchedFromMenu = 2 };

/// The query of each provider. One without a query runs the client's.
const QHash<QString, QString>& providers()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> all{
            {"DtsGnEmpre", "SELECT cod_empr, ini_empr, nom_empr, bmp_repo, nit_empr, pai_empr"
                           " FROM gn_empre WHERE cod_empr = :PSM_COD_EMPR"},
            {"DtsPGnUempr", "SELECT cod_empr FROM vm_user_company WHERE user_code = :P_COD_USUA"},
        };
        // Lookup is case-sensitive, so "DtsPtemporal" and "DtsPTemporal" each need an entry. The
        // empty text makes query() run the client's SQL.
        for (const char* name :
             {"DtsPBiCargo",  "DtsPBiEmple",  "DtsPBusConc",  "DtsPdetPreno",  "DtsPGnEmpre",
              "DtsPLNmContr", "DtsPNmConce",  "DtsPNmcontr",  "DtsPNmCuent",   "DtsPNmCuent2",
              "DtsPNmEntid2", "DtsPNmEparc",  "DtsPNmEscar",  "DtsPnmnccon",   "DtsPNmParco",
              "DtsPNmPreno",  "DtsPtemporal", "DtsPTemporal", "DtsPTotalNomi", "DtsPTotalNomigen"})
            all.insert(name, {});
        return all;
    }();
    return table;
}

// Letter case and surrounding blanks do not matter, but the text must begin with the word itself:
// a query that opens with WITH or with a comment is refused.
bool isOneSelect(QStringView sql)
{
    return sql.trimmed().startsWith(u"select", Qt::CaseInsensitive) && !hasSeveralStatements(sql);
}

} // namespace

void Session::attach(const QString& serverName)
{
    // The old state goes first, so that an unknown server name leaves the session without a
    // database instead of still on the previous one.
    logOut();
    m_database.reset();
    const ServerSettings settings = ServerSettings::of(serverName);
    m_launchCheck = settings.launchCheck;
    m_database.emplace(settings.database, Database::Access::Read);
}

Value Session::invoke(const QString& method, Arguments& arguments)
{
    struct Method {
        QStringView name;
        size_t argumentCount;
        Value (Session::*run)(Arguments&);
    };
    static constexpr Method methods[] = {
        {u"Set_Appserver", 2, &Session::setAppserver},
        {u"ProgramLogin", 3, &Session::programLogin},
        {u"AsignaEmpresa", 1, &Session::assignCompany},
        {u"ActualizarSalidas", 1, &Session::recordExit},
        {u"BuscarPathProgramaArreglo", 5, &Session::findProgramPaths},
        {u"VerificarFechas", 1, &Session::checkLineDates},
        {u"LeerNotas", 2, &Session::readNotes},
        {u"GuardarNotas", 2, &Session::saveNotes},
    };
    for (const Method& candidate : methods) {
        if (candidate.name != method)
            continue;
        // Handlers index the array without checking, so each count must cover the highest index
        // used, outputs included: BuscarPathProgramaArreglo writes element 4 and needs 5. Extra
        // arguments are accepted.
        if (arguments.size() < candidate.argumentCount)
            throw Exception(QString("Faltan argumentos para el método %1.").arg(method));
        return (this->*candidate.run)(arguments);
    }
    throw Exception(QString("El servidor no tiene el método %1.").arg(method));
}

void Session::query(const QString& provider, const QString& sql, const Parameters& parameters,
                    RowSink& sink)
{
    // Called only for its exception, which keeps providers closed until a company is assigned.
    std::ignore = company();
    const auto found = providers().constFind(provider);
    if (found == providers().cend())
        throw EDatabaseError(QString("El servidor no tiene el proveedor %1.").arg(provider));
    // A provider with its own query ignores the client's SQL but still takes the client's
    // parameters, such as PSM_COD_EMPR.
    const QString& text = found->isEmpty() ? sql : *found;
    if (!isOneSelect(text))
        throw EDatabaseError(QString("El proveedor %1 solo admite una consulta.").arg(provider));
    database().query(text, parameters, sink);
}

void Session::expectBurst(bool expected) noexcept
{
    // Tests the member directly because database() would throw, and an exception leaving a
    // noexcept function ends the program.
    if (m_database)
        m_database->shareTransactions(expected);
}

/// Protocol, server name. Every protocol leads to the same server here.
Value Session::setAppserver(Arguments& arguments)
{
    attach(arguments[1].toText());
    return {};
}

/// Request, reply (out), error text (out).
Value Session::programLogin(Arguments& arguments)
{
    // Logging out first means that a refused or failed attempt does not leave the previous user in
    // place.
    logOut();
    const Value& request = arguments[0];
    const auto account = authenticate(database(), request.at(1).toText(), request.at(2).toText());
    // Covers only a login that yields no account. A blocked account goes on to get a full reply
    // with its blocked flag set, and user() turns it away afterwards.
    if (!account) {
        arguments[2] = "Usuario o clave incorrectos.";
        return Refused;
    }
    arguments[1] = loginReply(*account, request.at(4).toInt(), request.at(5).toText());
    // Set after the reply is built, so an exception there leaves the session logged out. The
    // company in the request only shapes the reply; m_company stays empty until AsignaEmpresa.
    m_user = account;
    return m_launchCheck ? LoggedInIfLaunchedFromMenu : LoggedIn;
}

// Builds the reply as an array whose order is its only key. For company 12, a one-character type X
// and a program the account may run, the rights text is "12X0000S": the type at index 2, the right
// at index 7.
Value Session::loginReply(const Account& account, int company, const QString& program)
{
    QStringList codes;
    QStringList names;
    // Codes and names grow together, so a company without a row in gn_empre gets an empty name and
    // the positions still match. A blocked account gets neither, which also turns off the flag for
    // having companies.
    for (const int code : account.blocked ? QList<int>() : account.companies) {
        codes += QString::number(code);
        names += firstText("SELECT nom_empr FROM gn_empre WHERE cod_empr = ?", {code});
    }
    QString dateFormat =
        firstText("SELECT setting FROM vm_setting WHERE name = ?", {"date_format"});
    if (dateFormat.isEmpty())
        dateFormat = defaultDateFormat;

    // The client looks for the type where its own descriptor has it, behind the company code, and
    // for the right to run the program five places further on.
    const QString rights = QString::number(company) + account.type + "0000" +
                           (account.programs.contains(program) ? 'S' : 'N');
    const DatabaseLocation& location = database().location();
    // The blocked message is filled in even for an account that is not blocked; the flag after it
    // tells the two apart.
    return Value::Array{location.engine(),
                        location.name(),
                        location.host(),
                        account.blockedMessage.isEmpty() ? "El usuario está bloqueado."
                                                         : account.blockedMessage,
                        account.blocked,
                        false,
                        !codes.isEmpty(),
                        joinCommaText(codes),
                        joinCommaText(names),
                        VELMAR_VERSION,
                        dateToText(DateTime::today(), dateFormat),
                        rights,
                        0,
                        dateFormat,
                        qint16(1), // Threads.
                        false};    // Tracing.
}

/// An array with the company code.
Value Session::assignCompany(Arguments& arguments)
{
    const int code = arguments[0].at(0).toInt();
    // user() throws first if nobody is logged in. A refused code leaves the company assigned
    // earlier unchanged.
    if (!user().companies.contains(code))
        throw Exception(QString("El usuario no tiene permisos para la empresa %1.").arg(code));
    m_company = code;
    return {};
}

/// Program code.
Value Session::recordExit(Arguments& arguments)
{
    // The user's window stays frozen meanwhile, for a notice whose failure nobody is told of.
    constexpr std::chrono::seconds patience(2);
    // The insert names no columns, so the values must follow the column order of vm_exit.
    write("INSERT INTO vm_exit VALUES (?, ?, ?)", {user().code, arguments[0], DateTime::now()},
          patience);
    return {};
}

/// Program list, three texts about the user that the session knows better, result (out).
Value Session::findProgramPaths(Arguments& arguments)
{
    std::ignore = user();
    QStringList paths;
    for (const Value& program : arguments[0].toArray()) {
        // Each list entry is itself comma text, and its first item is the program to look up. An
        // unknown program adds an empty path, which keeps the paths in step with the programs.
        paths += firstText("SELECT path FROM vm_program WHERE program = ?",
                           {splitCommaText(program.toText()).value(0)});
    }
    arguments[4] = Value::Array{joinCommaText(paths)};
    return {};
}

/// A table of payroll lines. Fails if a selection by period could miss one of the company's. All of
/// them count, since nobody can tell to which period a line with an odd date belongs.
Value Session::checkLineDates(Arguments& arguments)
{
    const QString table = arguments[0].toText();
    // The name becomes part of the SQL text, so only these two exact spellings pass. The condition
    // is built from an integer, as in "cod_empr = 7".
    if (table != "nm_preno" && table != "nm_acumu")
        throw Exception(QString("%1 no es una tabla de líneas de nómina.").arg(table));
    database().requireComparableDates(table, "fec_acum", QString("cod_empr = %1").arg(company()));
    return {};
}

/// Form name, text (out). A user has their own notes on each form.
Value Session::readNotes(Arguments& arguments)
{
    // A form without a note reads as an empty text, just like one whose note was saved empty.
    arguments[1] = firstText("SELECT note FROM vm_note WHERE user_code = ? AND form = ?",
                             {user().code, arguments[0]});
    return {};
}

/// Form name, text.
Value Session::saveNotes(Arguments& arguments)
{
    // Saving again for the same user and form replaces the note. The conflict clause needs a
    // unique key on exactly those two columns.
    write("INSERT INTO vm_note VALUES (?, ?, ?)"
          " ON CONFLICT (user_code, form) DO UPDATE SET note = excluded.note",
          {user().code, arguments[0], arguments[1].toText()});
    return {};
}

// The two go together because a company is valid only for the user it was checked against. The
// database stays, so the client can log in again without attaching.
void Session::logOut()
{
    m_user.reset();
    m_company.reset();
}

QString Session::firstText(const QString& sql, const Arguments& values)
{
    // Fetches the whole result to use one value, so it suits lookups that match few rows.
    const auto rows = database().rows(sql, values);
    return rows.empty() ? QString() : rows.front().front().toText();
}

void Session::write(const QString& sql, const Arguments& values, std::chrono::milliseconds patience)
{
    // The temporary connection lives for this one statement and goes to the same location as the
    // session's own.
    Database(database().location(), Database::Access::Write, patience).execute(sql, values);
}

Database& Session::database()
{
    if (!m_database)
        throw Exception("No se ha indicado el servidor de aplicaciones.");
    return *m_database;
}

const Account& Session::user() const
{
    if (!m_user || m_user->blocked)
        throw Exception("No hay una sesión iniciada.");
    return *m_user;
}

// Needs no check of the user: only assignCompany() sets the company, after user() has passed, and
// logOut() clears both.
int Session::company() const
{
    if (!m_company)
        throw EDatabaseError("No hay una sesión iniciada en una empresa.");
    return *m_company;
}

} // namespace velmar
