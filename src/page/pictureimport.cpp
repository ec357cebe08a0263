#include "pictureimport.h"

#include "pictures/picturecomponent.h"
#include "base/paths.h"
#include "base/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

constexpr int kJpegQuality = 100;

void Tell(Prompter &prompter, const QString &text)
{
    prompter.Message(MessageKind::Warning, text, MessageButtons::Ok);
}

/** Copies a file whole or not at all: a cut-short copy never takes the target's place. */
bool CopyWhole(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0) {
            *error = in.errorString();
            out.cancelWriting();
            return false;
        }
        if (got == 0)
            break;
        if (out.write(buffer, got) != got) {
            *error = out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace

QString PictureChooserFilter()
{
    // The formats go by their own names, in every language.
    //: The first entry of the picture chooser's list of file types
    return QCoreApplication::translate("PictureImport", "All Graphic Files")
           + u"|*.jpg;*.bmp;*.gif;*.pcx;*.png;*.pcd;*.tif;*.tga;*.eps|jpeg|*.jpg|bmp|*.bmp|"
             u"gif|*.gif|pcx|*.pcx|png|*.png|pcd|*.pcd|tif|*.tif|tga|*.tga|eps|*.eps|"_s
           + AllFilesFilter();
}

QString PictureDestination(const QString &chosen, const QString &htmlFolder)
{
    QString name = QFileInfo(chosen).fileName();
    name.remove(u' ');
    return JoinPath(JoinPath(htmlFolder, u"graphics"_s), name.toLower());
}

ImportedPicture ImportPicture(const QString &chosen, const QString &htmlFolder, Prompter &prompter)
{
    ImportedPicture result;
    // Read before anything is copied, so that a picture we cannot use changes nothing.
    const PictureResult picture = ReadPicture(chosen);
    if (!picture.ok()) {
        const QString shown = QDir::toNativeSeparators(chosen);
        if (picture.Error.isEmpty()) {
            //: %1 is the picture's file
            Tell(prompter, QCoreApplication::translate(
                               "PictureImport",
                               "The picture \"%1\" cannot be used: it could not be read. The image block is unchanged.")
                               .arg(shown));
        } else {
            //: %1 is the picture's file, %2 the reason (a sentence)
            Tell(prompter, QCoreApplication::translate(
                               "PictureImport", "The picture \"%1\" cannot be used: %2 The image block is unchanged.")
                               .arg(shown, picture.Error));
        }
        return result;
    }

    QString used = PictureDestination(chosen, htmlFolder);
    QDir().mkpath(QFileInfo(used).absolutePath());
    if (QFileInfo(chosen).absoluteFilePath() != QFileInfo(used).absoluteFilePath()) {
        QString error;
        if (!CopyWhole(chosen, used, &error)) {
            //: %1 is where the copy was to go, %2 the system's reason
            Tell(prompter, QCoreApplication::translate("PictureImport",
                                                       "The picture could not be copied to \"%1\": %2 "
                                                       "The image block is unchanged.")
                               .arg(QDir::toNativeSeparators(used), error));
            return result;
        }
    }

    const QString suffix = QFileInfo(used).suffix().toUpper();
    if (suffix != u"JPG"_s && suffix != u"GIF"_s) {
        const QString base = QFileInfo(used).completeSuffix().isEmpty() ? used : StripExtension(used);
        const QString jpeg = base + u".jpg"_s;
        QString error;
        if (WriteJpeg(picture.Image, jpeg, kJpegQuality, &error)) {
            used = jpeg;
        } else {
            // The page can still show the copy as it came.
            //: %1 is the reason, %2 the copied picture's file
            Tell(prompter, QCoreApplication::translate("PictureImport",
                                                       "The picture could not be made into a JPEG (%1); "
                                                       "the copy \"%2\" is used as it is.")
                               .arg(error, QDir::toNativeSeparators(used)));
        }
    }

    result.Done = true;
    result.FileName = QDir::toNativeSeparators(QDir(htmlFolder).relativeFilePath(used));
    result.Height = QString::number(picture.Image.height());
    result.Width = QString::number(picture.Image.width());
    return result;
}
