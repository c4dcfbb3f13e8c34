#pragma once

// tests/feed_server.py started for a test and ended with it: a calendar
// server on 127.0.0.1 with the faults a published calendar meets.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace daytab {

class Server {
public:
    Server(const QString& root, const QStringList& more = {})
    {
        process_.setProgram(QStringLiteral("/usr/bin/python3"));
        process_.setArguments(QStringList{QStringLiteral(DAYTAB_FEED_SERVER), root} + more);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        while (!process_.canReadLine() && process_.waitForReadyRead(30000)) {
        }
        port_ = process_.readLine().trimmed().toInt();
    }
    ~Server()
    {
        process_.kill();
        process_.waitForFinished();
    }
    int port() const { return port_; }

private:
    QProcess process_;
    int port_ = 0;
};

} // namespace daytab
