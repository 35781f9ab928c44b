#include "common/rendszer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace Rendszer {

void Indit(const QString& cel, const QString& mappa) {
    const QUrl url(cel);
    // A scheme of one letter is a drive ("c:"), not a URL.
    if (url.isValid() && url.scheme().size() > 1) {
        QDesktopServices::openUrl(url);
        return;
    }
    const QFileInfo fajl(cel);
    if (fajl.isFile() && fajl.isExecutable())
        QProcess::startDetached(fajl.absoluteFilePath(), {}, mappa);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(fajl.absoluteFilePath()));
}

} // namespace Rendszer
