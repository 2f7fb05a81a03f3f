#include "tests/support/PrintServer.h"

#include "tests/support/Testing.h"

#include <QTest>

#include <cups/cups.h>

#include <array>
#include <csignal>
#include <sys/prctl.h>

namespace tests {
namespace {

/// None when there is no such job.
QMap<QString, QString> attributesOf(int job)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                 qPrintable(QString("ipp://localhost/jobs/%1").arg(job)));
    ipp_t* answer = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");

    QMap<QString, QString> attributes;
    for (auto* each = ippFirstAttribute(answer); each; each = ippNextAttribute(answer)) {
        std::array<char, 256> value{};
        ippAttributeString(each, value.data(), value.size());
        if (ippGetGroupTag(each) == IPP_TAG_JOB)
            attributes[ippGetName(each)] = value.data();
    }
    ippDelete(answer);
    return attributes;
}

} // namespace

PrintServer::PrintServer()
{
    const QByteArray socket = QFile::encodeName(m_folder.filePath("socket"));
    qputenv("CUPS_SERVER", socket);
    cupsSetServer(socket); // The library reads the variable only once.

    // Not even a test that crashes leaves it behind.
    m_daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_daemon.start(THROWAWAY_CUPS, {m_folder.path()});
    const auto answers = [] { return runProgram("lpstat", {"-a", "oficina"}).status == 0; };
    EXPECT_TRUE(QTest::qWaitFor(answers, 60'000))
        << "CUPS did not start: " << m_daemon.readAllStandardError().toStdString();
}

PrintServer::~PrintServer()
{
    m_daemon.terminate();
    m_daemon.waitForFinished();
    qunsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
}

std::vector<PrintServer::Job> PrintServer::takeJobs()
{
    std::vector<Job> jobs;
    for (;; ++m_nextJob) {
        const QString pdf = m_folder.filePath(QString::asprintf("spool/d%05d-001", m_nextJob));
        const QMap<QString, QString> attributes = attributesOf(m_nextJob);
        if (attributes.isEmpty())
            return jobs;
        jobs.push_back({pdf, attributes});
    }
}

} // namespace tests
