#include "report/StartArguments.h"

#include <QRegularExpression>

namespace report {

void DividirArgumentos(QString& Text)
{
    // A quoted token, or a word without the opening quote that nothing closes.
    const QRegularExpression token(R"re("([^"]*)"|"?([^ ]+))re");
    for (const QRegularExpressionMatch& match : token.globalMatch(std::exchange(Text, {}))) {
        const QString content = match.captured(match.lastCapturedIndex()).trimmed();
        if (content.startsWith("AND", Qt::CaseInsensitive)) {
            Text = content;
            return;
        }
    }
}

} // namespace report
