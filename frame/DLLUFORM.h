#pragma once

#include "platform/data/DataSource.h"
#include "platform/ui/Dialog.h"
#include "velmar/core/Components.h"
#include "velmar/core/TVSDBQbe.h"
#include "velmar/core/TVelmarDBgrid.h"

namespace frame {

/// Runs the lookup that a lookup button describes. True when a row was accepted; the button's
/// values are then that row's.
bool CapturarCampo(velmar::TVPField& component);

/// Lists the rows of `pSql` for the user to pick one. Its columns `pVariables` go to `pValores`,
/// and into the fields `pDestino` of `pDataSet` if there is one. True when a row was accepted.
bool CapturarDatos(velmar::SDCOMConnection* pConexion, platform::DataSet* pDataSet,
                   const QStringList& pSql, const QStringList& pVariables,
                   const QStringList& pDestino, QStringList& pValores, const QStringList& pTitulos,
                   const QString& pTitulo);

/// The lookup dialog. The two functions above work on its one instance, Captura.
class TCaptura : public platform::Dialog {
public:
    TCaptura();

    void FormShow(QObject* Sender);
    void BitBtnAceptarClick(QObject* Sender);
    void Datos1DataChange(QObject* Sender);
    void CdsTmpAfterOpen(platform::DataSet& DataSet);
    void DBGrid1DblClick(QObject* Sender);
    void CmbCamposClick(QObject* Sender);
    void edtBusquedaKeyPress(QObject* Sender, QChar& Key);
    void edtBusquedaChange(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);

    /// The columns to take, their values, and the target fields, position for position.
    QStringList FVariables;
    QStringList FValores;
    QStringList FDestino;
    QPointer<platform::DataSet> FDataSet;
    /// List all rows at once; otherwise ask for conditions first.
    bool FBoAbrir = false;

    velmar::SClientDataSet* CdsTmp;
    platform::DataSource* Datos1;
    velmar::TVsCmbCodigo* CmbCampos;
    platform::Edit* edtBusqueda;
    QLineEdit* edtValor;
    platform::GlyphButton* SpeedButton1;
    velmar::TVelmarDBgrid* DBGrid1;
    QPushButton* BitBtnAceptar;
    velmar::TVSDBQbe* VSDBQbe1;
    QLabel* LblVersion;

private:
    QLayout* createSearchBar();
    QWidget* createButtons();
    QWidget* createBrandPanel();

    /// False when it has stopped at a message.
    bool takeValue(qsizetype position);
    bool makeTargetWritable();
    void takeLookupValue();
};

inline QPointer<TCaptura> Captura;

/// A copy of the present lookup's titles; the caller's list may end before the dialog does.
inline QStringList gTitulos;
/// The button of the last CapturarCampo, for as long as it lives.
inline QPointer<velmar::TVPField> gCampoLookUp;
/// A row was accepted by double-click.
inline bool gBoAceptado = false;
inline QString gStUltimaBusqueda;
/// "S" lets the dialog put a target data set into insert or edit state.
inline QString gStAutoInsertar;
inline QString gStAutoEditar;

} // namespace frame
