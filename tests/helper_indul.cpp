// A program the tests hand to the desktop (Tfrm_Main::Indit): waits two
// seconds, then writes the folder it was started in into lefutott.txt there.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QThread::sleep(2);
    QFile f(QStringLiteral("lefutott.txt"));
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QDir::currentPath().toUtf8() + '\n');
    return 0;
}
