/*
 * Exercises the extras of a started form: grid colours, text and XML export, help, remote
 * functions and the preview hook. The fixture puts its own two-row table behind DtsFrm, so the
 * exports and colours work on known content. Settings and help files are written under the home
 * path that answers to c:\Velmar\Version, and are read back to see what the form saved.
 */
#include "tests/frame/Frame.h"

#include "platform/bands/Report.h"
#include "platform/os/Files.h"
#include "platform/os/Home.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QXmlStreamReader>

using namespace platform;
using namespace frame;

namespace tests {
namespace {

class OptionalServices : public Frame {
protected:
    OptionalServices()
    {
        start();
        // The calculated field appears in neither export, so three columns are expected there.
        table.defineFields({textField("name", 20), textField("act_usua", 8), floatField("amount"),
                            textField("derived", 5).calculated()});
        table.open();
        table.appendRow({{"name", "Peña <€>\x01"}, {"act_usua", "ANA"}, {"amount", 1234.5}});
        // Name and act_usua stay null in this row, to show how the exports treat missing values.
        table.appendRow({{"amount", 2}});
        form->DtsFrm->setDataSet(&table);
    }

    static QString writeVersionFile(const QString& name, const QByteArray& content)
    {
        QString file = homePath("c/Velmar/Version/" + name);
        // The folder may not exist yet, and the file cannot be written without it.
        createFolderOf(file);
        replaceFile(file, content);
        return file;
    }

    DataSet table{nullptr, "table"};
};

TEST_F(OptionalServices, GridColoursShowAndAreSavedAfterAYes)
{
    const QString file =
        writeVersionFile("textos.ini", "; mío\n[GRILLA]\nColorFoco=clRed\nOtra=1\n");
    // Pending events are handled first so that the new colour is in effect. The sample is taken
    // two pixels inside the first cell, off its border.
    const auto rowColor = [&] {
        QCoreApplication::processEvents();
        const QRect cell = form->DBGFrm->visualRect(form->DBGFrm->model()->index(0, 0));
        return form->DBGFrm->viewport()->grab().toImage().pixelColor(cell.topLeft() + QPoint(2, 2));
    };
    inDialog([&] { form->ColorFilaA1Click(nullptr); }, &QDialog::reject);
    EXPECT_FALSE(gBoColoresCambiados);

    inDialog([&] { form->ColorFilaA1Click(nullptr); },
             [](QDialog& dialog) {
                 dynamic_cast<QColorDialog&>(dialog).setCurrentColor(QColor(0x12, 0x34, 0xab));
                 dialog.accept();
             });
    EXPECT_EQ(rowColor(), QColor(0x12, 0x34, 0xab));

    // The pilot's answer is not yet Yes here, so the file keeps clRed. The change stays pending
    // and the second close asks again.
    form->FormClose(nullptr);
    EXPECT_THAT(readFile(file), Has("clRed"));
    pilot.answer = QMessageBox::Yes;
    form->FormClose(nullptr);
    EXPECT_EQ(pilot.takeMessages(),
              QStringList(2, "Desea Guardar La Nueva Configuración de Colores de La Grilla"));
    // Colours are written with blue first: red 12, green 34 and blue AB become $00AB3412. The
    // remark and the key Otra survive, and keys that were absent are added at the end.
    EXPECT_EQ(readFile(file), "; mío\n[GRILLA]\nColorFoco=clBlue\nOtra=1\n"
                              "ColorFilaA=$00AB3412\nColorFilaB=clWhite\n");

    form->DesactivarColores1Click(nullptr);
    EXPECT_EQ(rowColor(), QColor(Qt::white));
    EXPECT_EQ(form->DBGFrm->ColorFoco(), clHighlight);
    form->ColoresDefault1Click(nullptr);
    EXPECT_EQ(form->DBGFrm->ColorFoco(), clBlue);
}

TEST_F(OptionalServices, TextExportKeepsItsColumnsAndHidesAuditFieldsFromClerks)
{
    // The file is chosen without an extension, and the export adds .txt.
    inDialog([&] { form->Texto1Click(nullptr); },
             [&](QDialog& dialog) { clerk::chooseFile(dialog, path("out")); });
    // The literal is split because the hex escape would otherwise take the following a as another
    // digit. The ñ and the euro sign are single bytes, F1 and 80 as in Windows-1252. Null fields
    // still leave their tabs, so the second row begins with two.
    EXPECT_EQ(readFile(path("out.txt")), "Pe\xF1"
                                         "a <\x80>\x01\tANA\t1234,5\r\n\t\t2\r\n");

    // For a user who is not an administrator the act_usua column goes completely, its tab
    // included: the second row now begins with one tab.
    gBoAdministrador = false;
    form->ExportarDatos(1, path("out.txt"));
    EXPECT_EQ(readFile(path("out.txt")), "Pe\xF1"
                                         "a <\x80>\x01\t1234,5\r\n\t2\r\n");
    // The audit names are compared with regard to case, and this switch decides which case counts.
    form->DBQbe1->upperCaseNames = true;
    EXPECT_TRUE(form->CampoExportable(textField("act_usua", 8)));
    EXPECT_FALSE(form->CampoExportable(textField("ACT_USUA", 8)));

    EXPECT_THAT(failureOf([&] { form->ExportarDatos(1, path("missing/out.txt")); }),
                Has("No se pudo escribir"));
    // The failed export leaves the table on its second row, counted from 0, and takes the wait
    // cursor away.
    EXPECT_EQ(table.position(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OptionalServices, XmlExportIsWellFormedWithFieldsAndRows)
{
    form->ExportarDatos(2, path("out.xml"));
    QXmlStreamReader xml(readFile(path("out.xml")));
    QStringList content;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"field")
            content += xml.attributes().value("name").toString();
        else if (xml.isCharacters() && !xml.isWhitespace())
            content += xml.text().toString();
    }
    // Reading also ends at the first error, so reaching the end proves nothing until this is
    // checked.
    EXPECT_FALSE(xml.hasError());
    // XML 1.0 does not allow the character U+0001, so U+FFFD takes its place. Amounts have a
    // decimal point here, not the comma of the text export, and null fields add no text.
    EXPECT_THAT(content,
                ElementsAre("name", "act_usua", "amount", "Peña <€>\uFFFD", "ANA", "1234.5", "2"));
}

TEST_F(OptionalServices, HelpOpensTheModulesFileOrSaysWhatIsMissing)
{
    form->BitBtnAyuda->click();
    EXPECT_EQ(message(), "Archivo c:\\Velmar\\Version\\help.ini\nNo Existe en el Disco Duro!!");
    // The file exists now but has an entry for GN only, while this program looks for NM.
    writeVersionFile("help.ini", "[AYUDAS]\nGN=otro.html\n");
    form->BitBtnAyuda->click();
    EXPECT_EQ(message(),
              "No Existe Seccion en Archivo c:\\Velmar\\Version\\help.ini\nPara Modulo NM");

    writeVersionFile("help.ini", "[AYUDAS]\nNM=c:\\Velmar\\Version\\nomina.html\n");
    writeVersionFile("nomina.html", "<p>Ayuda</p>");
    QTextBrowser viewer;
    // Hands file addresses to the local viewer instead of the desktop's own program, so that the
    // opened page can be read.
    QDesktopServices::setUrlHandler("file", &viewer, "setSource");
    application().mainForm = form;
    form->BitBtnAyuda->click();
    // Must be undone before the viewer goes out of scope, or Qt would keep a handler that no
    // longer exists.
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(viewer.toPlainText(), "Ayuda");
}

TEST_F(OptionalServices, RemoteFunctionsAreCalledByName)
{
    execute("INSERT INTO vm_note VALUES ('ADMIN', 'otra', 'hola')");
    // Old content shows that the call overwrites both the output and the error, also when it
    // succeeds with 0.
    Value output = "stale";
    QString error = "stale";
    EXPECT_EQ(form->ExecRemoteFunction("LeerNotas", "otra", output, error), 0);
    EXPECT_EQ(output, "hola");
    EXPECT_EQ(error, "");

    EXPECT_NE(form->ExecRemoteFunction("Desconocida", {}, output, error), 0);
    EXPECT_TRUE(output.isNull());
    EXPECT_THAT(error, Has("Desconocida"));
}

TEST_F(OptionalServices, ThePreviewHookRetitlesThePreviewAndLeavesOnlyItsCloseBox)
{
    // Declared before the report, which takes it as its owner, so that the report is destroyed
    // first.
    QObject container;
    bands::TfrxReport report(&container, "report", [] {
        auto layout = std::make_shared<bands::Layout>();
        layout->page.paper = {100, 100};
        return layout;
    });
    DataSet nothing(nullptr, "nothing");
    nothing.open();
    report.dataSets = {{"", &nothing}};

    form->NlAsignarRptPreview({&container});
    inDialog([&] { report.showReport(); },
             [](QDialog& preview) {
                 EXPECT_EQ(preview.windowTitle(), "Reporte de prueba");
                 EXPECT_FALSE(preview.windowFlags() & Qt::WindowMinMaxButtonsHint);
             });
}

} // namespace
} // namespace tests
