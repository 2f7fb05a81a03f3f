/*
 * Checks how the form starts: the launch stamp, the login, the user's rights, the choice of
 * company, and what remains usable after a refusal. Tests set the session variables before calling
 * start(), which stamps the launch value, or show(), which does not. A successful showing uses up
 * its stamp and logs in, so showing the form again needs a new stamp. Refusals are judged by their
 * message, by the request to terminate and by whether data can still be opened.
 */
#include "tests/frame/Frame.h"

#include "platform/os/Machine.h"
#include "platform/os/Registry.h"

#include <QMenu>

using namespace platform;
using namespace frame;

namespace tests {
namespace {

using StartUp = Frame;

constexpr auto notFromMenu = "Este programa debe iniciarse desde el menú de Velmar.";

TEST_F(StartUp, LogsInAndShowsTheSession)
{
    gStUsuarioMenu = "PEDRO";
    gStPermisos = "2A"; // Neither his company nor his type.
    gStAcercaFecha = "15/01/2021";
    // The server's date format is applied to the about date as well: 15/01/2021 becomes
    // 2021/01/15.
    execute("UPDATE vm_setting SET setting = 'yyyy/MM/dd'");
    start();

    // The order matters: the login and the company come before the first request for data.
    EXPECT_THAT(takeRequests(), ElementsAre("ProgramLogin", "AsignaEmpresa", "DtsPNmPreno",
                                            "DtsGnEmpre", "LeerNotas"));
    EXPECT_FALSE(gBoAdministrador);
    // The application's tag carries the code of the current company.
    EXPECT_EQ(application().tag, 1);
    EXPECT_EQ(application().title, "Reporte de prueba");
    EXPECT_EQ(form->cmbEmpresa->count(), 1);
    EXPECT_EQ(form->dbtEmpresa->text(), "SERRANÍA");
    EXPECT_EQ(form->pnlUsuario->text(), systemUserName() + ":PEDRO");
    EXPECT_EQ(form->pnlPrograma->text(), "VNmRdepq");
    EXPECT_EQ(form->InfoBde->text(),
              "    Motor :SQLITE  Base : nomina.db  Servidor : local     Protocolo: DCOM");
    EXPECT_EQ(form->DBGFrm->model()->columnCount(), 1);
    EXPECT_EQ(form->lookup->size(), QSize(28, 28));
    EXPECT_FALSE(form->lookup->icon().isNull());
    EXPECT_EQ(gStAcercaFecha, "2021/01/15");
    EXPECT_EQ(form->DBQbe1->dateFormat, "yyyy/MM/dd");
}

TEST_F(StartUp, AnyOtherProtocolIsHandedOverFirst)
{
    // Case counts: "dcom" is not "DCOM", so the server is told of the protocol before the login.
    gStProtocolo = "dcom";
    start();
    EXPECT_THAT(takeRequests().first(2), ElementsAre("Set_Appserver", "ProgramLogin"));
    EXPECT_EQ(form->DCOMCnction->address.computer, "");
}

TEST_F(StartUp, EachRefusalHasItsMessageAndServesNoData)
{
    execute(
        "UPDATE vm_user SET blocked = 1, blocked_message = 'En vacaciones' WHERE code = 'PEDRO'");
    // Only the last case gets as far as the companies, so the earlier ones for this user fail for
    // their own reasons.
    execute("DELETE FROM vm_user_company WHERE user_code = 'ADMIN'");
    // In "3DC" the part "3D" is read as a number and fails, and the empty descriptor fails in the
    // same way. Only the blocked user's refusal ends the application.
    const struct {
        const char* user;
        const char* descriptor;
        const char* complaint;
        bool terminates;
    } cases[] = {
        {"ADMIN", "15", "Tipo de Usuario Invalido", false},
        {"ADMIN", "3DC", "'3D' no es un número entero válido.", false},
        {"ADMIN", "", "'' no es un número entero válido.", false},
        {"NADIE", "1C", "Error al iniciar sesión: Usuario o clave incorrectos.", false},
        {"PEDRO", "1C", "Velmar\nEn vacaciones", true},
        {"ADMIN", "1A", "El Usuario \"ADMIN\" no tiene permisos para la(s) empresa(s) del sistema.",
         false},
    };
    for (const auto& [user, descriptor, complaint, terminates] : cases) {
        gStUsuarioMenu = user;
        gStPermisos = descriptor;
        start();
        EXPECT_EQ(message(), complaint);
        EXPECT_EQ(takeTermination(), terminates) << complaint;
        EXPECT_THROW(form->lines.open(), Exception) << complaint;
    }
}

TEST_F(StartUp, WithoutTheProgramRightItRunsToItsEndAndAsksToTerminate)
{
    gStUsuarioMenu = "INVITADO";
    gStPermisos = "1A0000S";
    start();
    EXPECT_EQ(message(), "El usuario No Tiene Permisos Para Acceder Al programa");
    EXPECT_TRUE(takeTermination());
    // The database panel is filled although termination was requested, so the start was not broken
    // off.
    EXPECT_THAT(form->InfoBde->text(), Has("Motor"));
}

TEST_F(StartUp, OneThatDoesNotAdmitTheUserLeavesNoAccessNotEvenTheEarlierOnes)
{
    // Damages the user's rights and then stamps a launch. Without the stamp the refusal would be
    // about the menu and not about the missing right.
    const auto withStampAfter = [this](const char* sql) {
        return [=, this] {
            execute(sql);
            host::stampLaunchValue();
        };
    };
    // The first case changes nothing, since the missing stamp is reason enough. The second has no
    // stamp either but complains of the user type, so the type is checked before the stamp.
    // Blocking comes last because nothing in the loop undoes it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {notFromMenu, [] {}},
        {"Tipo de Usuario", [] { gStPermisos = "15"; }},
        {"No Tiene Permisos", withStampAfter("DELETE FROM vm_user_program")},
        {"para la(s) empresa(s)", withStampAfter("DELETE FROM vm_user_company")},
        {"bloqueado", withStampAfter("UPDATE vm_user SET blocked = 1")},
    };
    gStUsuarioMenu = "PEDRO";
    for (const auto& [complaint, spoil] : cases) {
        SCOPED_TRACE(complaint);
        // Puts back what an earlier case deleted, and does nothing where the row is still there.
        execute("INSERT OR IGNORE INTO vm_user_program VALUES ('PEDRO', 'VNmRdepq')");
        execute("INSERT OR IGNORE INTO vm_user_company VALUES ('PEDRO', 1)");
        gStPermisos = "1C";
        start();
        form->DBQbe1->Vquery("");
        // There must be rows on show, or their absence after the refusal would prove nothing.
        ASSERT_GT(form->DBGFrm->model()->rowCount(), 0);

        spoil();
        // Showing the same form again repeats the login, this time with access left over from the
        // good start.
        form->hide();
        form->show();
        EXPECT_THAT(message(), Has(complaint));
        takeTermination();

        EXPECT_EQ(form->DBGFrm->model()->rowCount(), 0);
        EXPECT_THROW(form->cmbEmpresaChange(nullptr), Exception);
        // The connection itself refuses too, not just the form's controls.
        EXPECT_THROW(form->DCOMCnction->call("AsignaEmpresa", {Value(Value::Array{1})}), Exception);
        EXPECT_THROW(form->DBQbe1->Vquery(""), Exception);
    }
}

TEST_F(StartUp, ALaunchStampServesForOneStart)
{
    start();
    show();
    EXPECT_EQ(message(), notFromMenu);
    EXPECT_THROW(form->lines.open(), Exception);
    // The key is removed when the stamp is used, so it cannot serve again.
    EXPECT_FALSE(RegistryKey("CoSymUndoAsq").exists());

    // The content is not compared with anything particular: a plain x is accepted, once.
    RegistryKey("CoSymUndoAsq").write("CusVerV", "x");
    show();
    EXPECT_EQ(message(), "");
    show();
    EXPECT_EQ(message(), notFromMenu);
}

TEST_F(StartUp, ASecondShowLogsInAgainAndAddsNothingTwice)
{
    start();
    // Kept to show that the second showing does not add its conditions to the query again.
    const QString text = form->lines.CommandText();
    host::stampLaunchValue();
    form->hide();
    form->show();

    EXPECT_EQ(takeRequests().count("ProgramLogin"), 2);
    EXPECT_EQ(form->Exportar1->actions().size(), 5);
    EXPECT_EQ(form->DBGFrm->model()->columnCount(), 4);
    EXPECT_EQ(form->lines.CommandText(), text);
}

TEST_F(StartUp, FollowsTheRepliesOfOtherServers)
{
    // Starts the form with an altered login reply, as a server of another kind might give it. The
    // hook refers to the change passed in, so it is removed before this returns.
    const auto startWith = [&](const std::function<void(Value::Array&)>& change) {
        tap.onAnswer = [&](const QString& method, Value::Array& arguments) {
            if (method != "ProgramLogin")
                return;
            // The reply is taken out as a copy, so it has to be put back after the change.
            Value::Array reply = arguments[1].toArray();
            change(reply);
            arguments[1] = reply;
        };
        start();
        tap.onAnswer = nullptr;
    };

    // A reply of 14 elements has no element 15, and the start must cope with that. One name for
    // several companies leaves the second shown by its code, 2.
    startWith([](Value::Array& reply) {
        reply.resize(14);
        reply[0] = "ORA";
        reply[1] = "PROD";
        reply[8] = "Única";
    });
    EXPECT_EQ(form->InfoBde->text(),
              "    Motor :ORA  Base :   Servidor : PROD     Protocolo: DCOM");
    EXPECT_EQ(form->pnlMotor->color(), clRed);
    EXPECT_EQ(form->gSmCantHilos, 1);
    EXPECT_EQ(form->cmbEmpresa->itemText(1), "2");

    startWith([](Value::Array& reply) { reply[15] = true; });
    EXPECT_EQ(form->pnlMotor->color(), 0x06FFFF);

    startWith([](Value::Array& reply) { reply[7] = ""; });
    EXPECT_THAT(message(), Has("no tiene permisos para la(s) empresa(s)"));

    // Gives the empty user name an account, so that the refusal comes from the form and not from
    // an unknown user.
    execute("UPDATE vm_user SET code = '' WHERE code = 'ADMIN'");
    gStUsuarioMenu.clear();
    start();
    EXPECT_EQ(message(), "Velmar\nNo Existe Usuario de Conexión a Velmar!!");
    EXPECT_TRUE(takeTermination());
}

TEST_F(StartUp, TheCompanySwitchEmptiesTheSelectionAndColoursThePanels)
{
    start();
    form->DBQbe1->Vquery("");
    EXPECT_EQ(form->lines.recordCount(), count("SELECT count(*) FROM nm_preno WHERE cod_empr = 1"));

    clerk::set(*form, "cmbEmpresa", "1");
    EXPECT_EQ(application().tag, 2);
    // Rows of the former company do not stay on show; the next Vquery fetches those of the new
    // one.
    EXPECT_EQ(form->lines.recordCount(), 0);
    EXPECT_EQ(form->dbtEmpresa->text(), "CAÑAVERAL");
    EXPECT_EQ(form->pnlUsuario->color(), clInfoBk);
    form->DBQbe1->Vquery("");
    EXPECT_EQ(form->lines.recordCount(), count("SELECT count(*) FROM nm_preno WHERE cod_empr = 2"));

    clerk::set(*form, "cmbEmpresa", "0");
    EXPECT_EQ(form->pnlUsuario->color(), clBtnFace);

    // The company code must convert to a number before it is used in the selection, so text of
    // this kind raises an error.
    form->DBQbe1->companyCode = "1 OR 1=1";
    EXPECT_THROW(form->DBQbe1->Vquery(""), EConvertError);
}

} // namespace
} // namespace tests
