#pragma once

#include "host/Module.h"

#include <QMap>
#include <QStringList>

#include <functional>

namespace host {

/// The arguments of a program whose options all take a value. Mistakes in them are thrown.
class CommandLine {
public:
    struct Syntax {
        const char* help;
        QStringList options;
        /// The name of the one argument that is no option, if the program has one.
        const char* operand = nullptr;
    };

    /// The body of a main function. Answers --help, and turns any failure into one line on the
    /// standard error stream and a status that is not zero.
    static int run(int argc, char** argv, const Syntax& syntax,
                   const std::function<int(const CommandLine&)>& program);

    const QString& operand() const { return m_operand; }
    /// Every value that was given for the option.
    QStringList values(const QString& option) const { return m_values.value(option); }
    /// Throws when the option is missing.
    QString required(const QString& option) const;
    QString value(const QString& option, const QString& otherwise) const;
    /// Throws unless the value is a whole number above zero.
    int number(const QString& option, int otherwise) const;
    QList<int> numbers(const QString& option) const;

private:
    CommandLine(const QStringList& arguments, const Syntax& syntax);

    QString m_operand;
    QMap<QString, QStringList> m_values;
};

/// What --db, --user, --company and --protocol say. The credential is left to the caller.
Login loginFrom(const CommandLine& line);

/// Takes the credential out of VELMAR_CLAVE, so that no program started later inherits it.
QString takeCredential();
/// The same, but throws when there is none.
QString requireCredential();

} // namespace host
