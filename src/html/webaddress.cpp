#include "webaddress.h"

#include "execfile.h"
#include "previewfile.h"

QByteArray RedirectPage(const QByteArray &address)
{
    // The address is written as it was given: it is a link the program itself chose.
    return "<html>\r\n<head><meta http-equiv=\"refresh\" content=\"0; URL=" + address
           + "\">\r\n<title>Preview</title>\r\n</head>\r\n<BODY>\r\n</body>\r\n</html>\r\n";
}

bool OpenWebAddress(TExecFile &launcher, const QByteArray &address, const QString &redirectFile)
{
    if (!SaveFromHTML(redirectFile, RedirectPage(address))) {
        Q_EMIT launcher.OnFail(&launcher);
        return false;
    }
    launcher.CommandLine = redirectFile;
    return launcher.Execute();
}
