// Writes the document the start-up benchmark opens: a mixed page of N blocks.
//
//     bench_startupfixture OUTPUT.pve [BLOCKS [TITLE]]   (1,000 blocks when not given)

#include "documents/documentfile.h"
#include "mixedpage.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fputs("usage: bench_startupfixture OUTPUT.pve [BLOCKS [TITLE]]\n", stderr);
        return 2;
    }
    bool ok = true;
    const int blocks = args.size() > 2 ? args.at(2).toInt(&ok) : 1000;
    if (!ok || blocks < 0) {
        std::fputs("BLOCKS must be a number of blocks.\n", stderr);
        return 2;
    }
    WebPage page = MixedPage(blocks);
    page.Title = args.size() > 3 ? args.at(3).toUtf8() : QByteArrayLiteral("Start-up benchmark");
    QString error;
    if (!WriteDocumentFile(args.at(1), page, "[None]", {}, &error)) {
        std::fputs(qPrintable(error + u'\n'), stderr);
        return 1;
    }
    return 0;
}
