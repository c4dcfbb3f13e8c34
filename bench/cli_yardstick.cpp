// The yardstick for one answer from the shell: a program that creates a
// QCoreApplication, prints one line and ends, linked with QtCore alone.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("daytab"));
    std::puts("2027-01-15");
    return 0;
}
