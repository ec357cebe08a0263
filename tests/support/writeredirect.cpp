// Writes the page that opens a web address as the program does, for the account it runs as
// and in the folders its environment names, and prints the page's path. The launcher tests
// run it as a second account.
#include "html/webaddress.h"
#include "base/paths.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ADDRESS\n", argv[0]);
        return 2;
    }
    QString error;
    const QString folder = TempFolder(&error);
    const QString page = folder.isEmpty() ? QString() : WriteRedirectPage(argv[1], folder, &error);
    if (page.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(page));
    return 0;
}
