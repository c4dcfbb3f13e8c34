// The yardstick for one answer from the shell: a program that creates a
// QCoreApplication and ends, linked with the same Qt libraries as daytab, so
// that loading them is part of the floor.
#include <QApplication>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    // Keeps QtWidgets (and QtGui through it) among the libraries loaded at
    // start-up, as they are for daytab, whatever the linker drops.
    const void* volatile widgets = &QApplication::staticMetaObject;
    (void)widgets;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("daytab"));
    return 0;
}
