#pragma once

#include "platform/bands/PreparedReport.h"
#include "tools/clerk/ServerTap.h"
#include "velmar/server/DatabaseLocation.h"

#include <QVariantList>

// The time that the libraries take for the same work without any of our layers.

namespace bench {

class QueryFloor {
public:
    /// Keeps a provider's request; others are ignored.
    void record(const clerk::ServerTap::Request& request);
    /// Sends them all straight through Qt SQL, each text prepared once, and reads every value.
    double seconds(const velmar::DatabaseLocation& location) const;

private:
    struct Query {
        QString sql;
        QVariantList values;
    };
    std::vector<Query> m_queries;
};

/// Draws the pages straight into a PDF file. Only the calls of Cairo are timed.
double cairoSeconds(const bands::PreparedReport& report, const QString& path);

} // namespace bench
