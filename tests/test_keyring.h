#pragma once

// A keyring of the tests' own: a session bus and gnome-keyring's Secret
// Service on it, in a temporary home, started for a test program and ended
// with it.  The program's own calls reach it through the bus address that
// start() puts in the environment, before anything connects to a bus.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace daytab {

class TestKeyring {
public:
    // False when the keyring could not be started: the tests that need it
    // then fail with the reason in `problem()`.
    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
        bus_.setProcessEnvironment(env);
        bus_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        while (!bus_.canReadLine() && bus_.waitForReadyRead(30000)) {
        }
        address_ = QString::fromUtf8(bus_.readLine().trimmed());
        if (address_.isEmpty()) {
            problem_ = QStringLiteral("dbus-daemon gave no address");
            return false;
        }
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        // Unlocked with a password of its own, so that no prompt is needed;
        // it forks, and ends when the bus ends.
        QProcess keyring;
        keyring.setProcessEnvironment(env);
        keyring.start(QStringLiteral("gnome-keyring-daemon"),
                      {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        keyring.write("test keyring");
        keyring.closeWriteChannel();
        if (!keyring.waitForFinished(30000) || keyring.exitCode() != 0) {
            problem_ = QStringLiteral("gnome-keyring-daemon did not start: ") +
                       QString::fromUtf8(keyring.readAllStandardError());
            return false;
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
        return true;
    }

    ~TestKeyring()
    {
        bus_.kill();
        bus_.waitForFinished();
    }

    QString problem() const { return problem_; }

private:
    QTemporaryDir home_;
    QProcess bus_;
    QString address_;
    QString problem_;
};

} // namespace daytab
