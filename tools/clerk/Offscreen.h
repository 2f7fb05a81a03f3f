#pragma once

#include <QApplication>

namespace clerk {

/// A QApplication that needs no display, and opens no window on one.
class OffscreenApplication : public QApplication {
public:
    explicit OffscreenApplication(char** argv) : QApplication(prepare(), argv) {}

private:
    static int& prepare()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform warns of every window operation that it has no use for.
        static const QtMessageHandler standard = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (!text.startsWith("This plugin does not support") &&
                    !text.startsWith("QStandardPaths: XDG_RUNTIME_DIR"))
                    standard(type, context, text);
            });
        static int onlyTheProgramName = 1;
        return onlyTheProgramName;
    }
};

} // namespace clerk
