/*
 * Turns the arguments of a program into named values and runs its body on them. CommandLine::run
 * answers --help, has the constructor sort the arguments into options and one operand, and calls
 * the program with the result. The readers then supply defaults or throw, and what they throw,
 * like a failure of the program itself, ends in run as one line of text and status 2.
 */
#include "host/CommandLine.h"

#include "platform/data/Exception.h"

#include <QFileInfo>

#include <cstdio>

using platform::Exception;

namespace host {

CommandLine::CommandLine(const QStringList& arguments, const Syntax& syntax)
{
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (!argument.startsWith('-')) {
            if (!syntax.operand || !m_operand.isEmpty())
                throw Exception(QString("unexpected argument '%1'; try --help").arg(argument));
            m_operand = argument;
            continue;
        }
        // Only the first equals sign divides: --db=a=b gives the name --db and the value a=b.
        const QString name = argument.section('=', 0, 0);
        if (!name.startsWith("--") || !syntax.options.contains(name.mid(2)))
            throw Exception(QString("unknown option '%1'; try --help").arg(name));
        // Without an equals sign the value is the next argument, whatever it looks like: --user
        // --db gives the user --db. Moving the index on keeps the loop from reading that value
        // again.
        if (name == argument && ++at == arguments.size())
            throw Exception(QString("the option %1 needs a value").arg(name));
        // A repeated option collects its values in the order given.
        m_values[name.mid(2)] += name == argument ? arguments[at] : argument.section('=', 1);
    }
    if (syntax.operand && m_operand.isEmpty())
        throw Exception(QString("%1 is missing; try --help").arg(syntax.operand));
}

int CommandLine::run(int argc, char** argv, const Syntax& syntax,
                     const std::function<int(const CommandLine&)>& program)
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments += QString::fromUtf8(argv[index]);
    // This wins wherever it stands, before the other arguments are checked.
    if (arguments.contains("--help")) {
        std::fputs(syntax.help, stdout);
        return 0;
    }
    try {
        return program(CommandLine(arguments, syntax));
    } catch (const std::exception& failure) {
        // simplified() turns line breaks into spaces, which keeps the message on one line.
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QFileInfo(argv[0]).fileName()),
                     qUtf8Printable(QString(failure.what()).simplified()));
        return 2;
    }
}

QString CommandLine::required(const QString& option) const
{
    if (values(option).isEmpty())
        throw Exception(QString("the option --%1 is missing; try --help").arg(option));
    // The last one given wins: --user A --user B yields B.
    return values(option).last();
}

QString CommandLine::value(const QString& option, const QString& otherwise) const
{
    return values(option).isEmpty() ? otherwise : required(option);
}

int CommandLine::number(const QString& option, int otherwise) const
{
    // All values are checked although only the last is used, so --company 0 --company 3 throws.
    // The default is not checked.
    return values(option).isEmpty() ? otherwise : numbers(option).last();
}

QList<int> CommandLine::numbers(const QString& option) const
{
    QList<int> found;
    for (const QString& text : values(option)) {
        found += text.toInt();
        // toInt gives 0 for text that is no number or does not fit an int, so this one test
        // refuses abc, 0 and -4 alike.
        if (found.last() <= 0)
            throw Exception(QString("--%1 takes a number above zero, not '%2'").arg(option, text));
    }
    return found;
}

Login loginFrom(const CommandLine& line)
{
    // The initial values of Login serve as the defaults; only the database must be given.
    Login login;
    login.database = line.required("db");
    login.user = line.value("user", login.user);
    login.company = line.number("company", login.company);
    login.protocol = line.value("protocol", login.protocol);
    return login;
}

QString takeCredential()
{
    QString credential = qEnvironmentVariable("VELMAR_CLAVE");
    qunsetenv("VELMAR_CLAVE");
    return credential;
}

QString requireCredential()
{
    QString credential = takeCredential();
    // A variable that is set but empty counts as missing.
    if (credential.isEmpty())
        throw Exception("the environment variable VELMAR_CLAVE must hold the credential");
    return credential;
}

} // namespace host
