#include "frame/UPARAREP.h"

#include "frame/Session.h"
#include "platform/bands/Report.h"
#include "platform/data/DataSetXml.h"
#include "platform/data/Exception.h"
#include "platform/data/Text.h"
#include "platform/os/Files.h"
#include "platform/os/Home.h"
#include "platform/os/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QScopeGuard>

using namespace platform;

namespace frame {
namespace {

constexpr auto textsFile = R"(c:\Velmar\Version\textos.ini)";
constexpr auto helpIndex = R"(c:\Velmar\Version\help.ini)";

enum ExportMode { TabSeparated = 1, Xml = 2 };

} // namespace

// Grid colours

void TfrmFormaReporte::CustomColor(QObject* Sender)
{
    if (!ColorGrilla) {
        // Made on first use: it is slow to build, and most reports never show it.
        ColorGrilla = named<QColorDialog>("ColorGrilla", this);
        ColorGrilla->setOption(QColorDialog::DontUseNativeDialog);
    }
    if (runModal(*ColorGrilla) != QDialog::Accepted)
        return;

    const QMap<QObject*, char> kinds{{ColorFoco1, 'F'}, {ColorFilaA1, 'A'}, {ColorFilaB1, 'B'}};
    if (kinds.contains(Sender))
        DBGFrm->EstablecerColores(false, kinds[Sender], int(toColor(ColorGrilla->selectedColor())));
    gBoColoresCambiados = true;
}

void TfrmFormaReporte::ColorFoco1Click(QObject*)
{
    CustomColor(ColorFoco1);
}

void TfrmFormaReporte::ColorFilaA1Click(QObject*)
{
    CustomColor(ColorFilaA1);
}

void TfrmFormaReporte::ColorFilaB1Click(QObject*)
{
    CustomColor(ColorFilaB1);
}

void TfrmFormaReporte::ColoresDefault1Click(QObject*)
{
    DBGFrm->EstablecerColores(false, 'G', {});
    gBoColoresCambiados = true;
}

void TfrmFormaReporte::DesactivarColores1Click(QObject*)
{
    DBGFrm->EstablecerColores(true, 'G', {});
    gBoColoresCambiados = true;
}

void TfrmFormaReporte::GuardarColoresGrilla()
{
    IniFile file(localPath(textsFile));
    file.setValue("GRILLA", "ColorFilaA", colorToText(DBGFrm->ColorFilaA()));
    file.setValue("GRILLA", "ColorFilaB", colorToText(DBGFrm->ColorFilaB()));
    file.setValue("GRILLA", "ColorFoco", colorToText(DBGFrm->ColorFoco()));
    file.save();
}

// Export of the grid's rows

void TfrmFormaReporte::QBE1Click(QObject* Sender)
{
    ActivarQBE(Sender);
}

void TfrmFormaReporte::Texto1Click(QObject*)
{
    Exportar.defaultExtension = "txt";
    Exportar.filter = "Texto (*.txt)";
    if (Exportar.askToSave())
        ExportarDatos(TabSeparated, Exportar.fileName);
}

void TfrmFormaReporte::ExportarDatos(qint16 Mode, const QString& FileName)
{
    if (Mode != TabSeparated && Mode != Xml)
        return;
    DataSet* rows = DtsFrm->dataSet();
    if (!rows)
        throw EDatabaseError("No hay datos para exportar.");

    application().setCursor(ScreenCursor::Hourglass);
    const auto cleanUp = qScopeGuard([] { application().setCursor(ScreenCursor::Default); });
    if (Mode == TabSeparated)
        exportText(*rows, FileName);
    else
        replaceFile(FileName, toXml(*rows));
}

/// Reads without moving, so neither the current row nor the controls have to be put back.
void TfrmFormaReporte::exportText(DataSet& rows, const QString& fileName) const
{
    std::vector<int> exported;
    for (int index = 0; index < std::ssize(rows.fields()); ++index) {
        if (CampoExportable(rows.fields()[index]))
            exported.push_back(index);
    }

    QByteArray lines;
    std::exception_ptr failure;
    try {
        for (int position = 0; position < rows.recordCount(); ++position) {
            QStringList values;
            for (const int field : exported)
                values += rows.valueAt(position, field).toText();
            lines += toWindows1252(values.join('\t')) + "\r\n";
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The lines gathered before a failure are saved all the same.
    replaceFile(fileName, lines);
    if (failure)
        std::rethrow_exception(failure);
}

bool TfrmFormaReporte::CampoExportable(const Field& Field) const
{
    const QString name = Field.name.text();
    const bool isAudit = velmar::isAuditField(Field.name) &&
                         name == (DBQbe1->upperCaseNames ? name.toUpper() : name.toLower());
    return !Field.isCalculated && (gBoAdministrador || !isAudit);
}

// Help

void TfrmFormaReporte::BitBtnAyudaClick(QObject*)
{
    const auto inform = [](const QString& text) {
        showMessage(text, MessageKind::Information);
        application().setCursor(ScreenCursor::Default);
    };
    const QFileInfo index(localPath(helpIndex));
    if (!index.exists()) {
        inform(QString("Archivo %1\rNo Existe en el Disco Duro!!").arg(helpIndex));
        return;
    }
    const QString moduleCode = gStCodProg.mid(1, 2).toUpper();
    const QString helpFile = IniFile(index.filePath()).value("AYUDAS", moduleCode);
    if (helpFile.isEmpty()) {
        inform(
            QString("No Existe Seccion en Archivo %1\rPara Modulo %2").arg(helpIndex, moduleCode));
        return;
    }

    application().helpFile = index.dir().absoluteFilePath(localPath(helpFile));
    if (application().mainForm)
        application().showHelp(application().mainFormHelpContext);
}

// Server and preview

int TfrmFormaReporte::ExecRemoteFunction(const QString& FunctionName, const Value& pDataIn,
                                         Value& pDataOut, QString& pStError)
{
    pDataOut = {};
    pStError.clear();
    return TFrmCliAncestro::ExecRemoteFunction(*DCOMCnction, FunctionName, pDataIn, pDataOut,
                                               pStError);
}

void TfrmFormaReporte::NlAsignarRptPreview(const QList<QObject*>& containers)
{
    for (const QObject* container : containers) {
        for (bands::TfrxReport* report : container->findChildren<bands::TfrxReport*>()) {
            report->onPreview = [form = QPointer(this)](QObject* sender) {
                if (form)
                    form->NlRptPreview(sender);
            };
        }
    }
}

void TfrmFormaReporte::NlRptPreview(QObject* Sender)
{
    const auto* report = qobject_cast<bands::TfrxReport*>(Sender);
    if (QWidget* preview = report ? report->previewWindow() : nullptr) {
        preview->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        preview->setWindowTitle(application().title);
    }
}

} // namespace frame
