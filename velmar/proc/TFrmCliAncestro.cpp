/*
 * Wraps a server call by name so that the caller gets a result code instead of an exception.
 */
#include "velmar/proc/TFrmCliAncestro.h"

using namespace platform;

namespace velmar {

std::unique_ptr<TVListComponents> gRntmComps;

int TFrmCliAncestro::ExecRemoteFunction(SDCOMConnection& connection, const QString& functionName,
                                        const Value& input, Value& output, QString& error)
{
    try {
        // The server may write into these, so they are read back afterwards; `output` stays
        // untouched if the call throws.
        Value::Array arguments{input, output, error};
        const int result = connection.server().invoke(functionName, arguments).toInt();
        output = arguments[1];
        error = arguments[2].toText();
        return result;
    } catch (const std::exception& failure) {
        error = failure.what();
        return -1;
    }
}

} // namespace velmar
