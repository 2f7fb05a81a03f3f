#pragma once

#include "platform/ui/Controls.h"
#include "velmar/core/SClientDataSet.h"

#include <QComboBox>

// The package's components that are little more than their settings.

namespace velmar {

/// A button that works through the application server.
class ServerButton : public platform::GlyphButton {
    Q_OBJECT

public:
    void SetServidor(SDCOMConnection* connection) { m_server = connection; }
    SDCOMConnection* remoteServer() const { return m_server; }

private:
    QPointer<SDCOMConnection> m_server;
};

/// A lookup button: what the lookup dialog needs, and where it leaves its answer.
class TVPField : public ServerButton {
    Q_OBJECT

public:
    QStringList queryLines;
    /// The columns to take from the chosen row.
    QStringList Variables;
    QString Titulo;
    QStringList Titulos;
    QString DataBaseName;
    /// 0 lists all rows at once; anything else asks for conditions first.
    int Tag = 0;
    /// If set, the values also go into these fields of this data set.
    QPointer<platform::DataSet> targetDataSet;
    QStringList targetFields;
    /// The column that lookupValue is taken from.
    QString LookUpField;

    QStringList values;
    QString lookupValue;
};

class TVPQuery : public ServerButton {
    Q_OBJECT

public:
    QString program;
    QString user;
};

/// A drop-down list with a code behind each visible item.
class TVsCmbCodigo : public QComboBox {
    Q_OBJECT

public:
    void addEntry(const QString& code, const QString& item) { addItem(item, code); }
    /// -1 when no entry has the code.
    int indexOfCode(const QString& code) const { return findData(code); }
    /// Empty while nothing is selected.
    QString currentCode() const { return currentData().toString(); }
};

// Forms tell these four apart by class and ask nothing else of them.

class TVsHora : public platform::GlyphButton {
    Q_OBJECT
};

class TVsDivPol : public platform::GlyphButton {
    Q_OBJECT
};

class TVNivel : public platform::GlyphButton {
    Q_OBJECT
};

class TVLngDefi : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
};

} // namespace velmar
