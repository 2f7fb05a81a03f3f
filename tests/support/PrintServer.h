#pragma once

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace tests {

/// A CUPS of the test's own, with the queues of tools/throwaway-cups. While it lives, this process
/// and its children print there.
class PrintServer {
public:
    struct Job {
        /// The document as the server received it.
        QString pdf;
        QMap<QString, QString> attributes;
    };

    PrintServer();
    ~PrintServer();
    Q_DISABLE_COPY_MOVE(PrintServer)

    /// The jobs that have come since the last call.
    std::vector<Job> takeJobs();

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    int m_nextJob = 1;
};

} // namespace tests
