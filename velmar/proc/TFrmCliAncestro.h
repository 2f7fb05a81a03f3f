#pragma once

#include "platform/ui/Form.h"
#include "velmar/core/SDCOMConnection.h"

namespace velmar {

/// The components that a form makes at run time. The form owns them, not the list.
using TVListComponents = std::vector<QPointer<QObject>>;
/// Exists from a form's creation to its destruction.
extern std::unique_ptr<TVListComponents> gRntmComps;

/// The base of the product's client forms.
class TFrmCliAncestro : public platform::Form {
    Q_OBJECT

public:
    using Form::Form;

    /// Calls a server method with the arguments input, output and error text, and returns its
    /// result. Any failure, an unknown name included, gives -1 and its message in `error`.
    static int ExecRemoteFunction(SDCOMConnection& connection, const QString& functionName,
                                  const platform::Value& input, platform::Value& output,
                                  QString& error);
};

} // namespace velmar
