/*
 * Makes a label clickable when it has a program path, and starts that program as a separate
 * process on a click. Labels and paths are paired by position. Each assignment sets underline,
 * colour, cursor and handler anew, so a link can become a plain label again.
 */
#include "velmar/core/TVInfoAyuda.h"

#include "platform/data/Exception.h"
#include "platform/ui/Controls.h"

#include <QProcess>

using namespace platform;

namespace velmar {
namespace {

/// Without a shell, without arguments and without the credential.
void startProgram(const QString& path)
{
    // This is a copy, so the variable removed from it remains in the running process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("VELMAR_CLAVE");
    QProcess process;
    process.setProgram(path);
    process.setProcessEnvironment(environment);
    if (!process.startDetached())
        throw Exception(QString("No se pudo iniciar el programa %1.").arg(path));
}

void linkTo(const QString& path, QLabel& label)
{
    const bool isLink = !path.isEmpty();
    QFont font = label.font();
    font.setUnderline(isLink);
    label.setFont(font);
    label.setForegroundRole(isLink ? QPalette::Link : QPalette::WindowText);
    label.setCursor(isLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Plain labels get a handler too, since it replaces the one that would still start an earlier
    // program.
    MouseEvents::of(&label).onClick = [=](QObject*) {
        if (isLink)
            startProgram(path);
    };
}

} // namespace

void TVInfoAyuda::AsignarEventosMouseDown(const QList<QLabel*>& labels, const Value& programs)
{
    const Value::Array& paths = programs.toArray();
    // With three labels and two paths, the third label gets an empty path and becomes plain.
    for (qsizetype index = 0; index < labels.size(); ++index)
        linkTo(index < std::ssize(paths) ? paths[index].toText() : QString(), *labels[index]);
}

void TVInfoAyuda::CrearLlavesInformacion(const QString& column, const QString& programColumn,
                                         QLabel* label)
{
    label->setProperty("informationKeys", QStringList{column, programColumn});
}

} // namespace velmar
