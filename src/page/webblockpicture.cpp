/*
 * Shows a block's kind as its brick picture on a button, either highlighted or plain. Pixmaps are
 * loaded from bitmap resources on first use and cached per kind and highlight state.
 */
#include "webblockpicture.h"

#include "page/stackcontroller.h"
#include "base/language.h"
#include "base/resources.h"

#include <QPixmap>

#include <array>

namespace {

const std::array<QString, WebBlockKindCount> kPictures = {
    QStringLiteral("Para"), QStringLiteral("Link"), QStringLiteral("Image"),
    QStringLiteral("Heading"), QStringLiteral("Email"), QStringLiteral("Line"),
};

const QPixmap &Picture(WebBlockKind kind, bool highlighted)
{
    // The pictures carry words: those of the run's language.
    static std::array<std::array<QPixmap, 2>, WebBlockKindCount> cache;
    static QString cachedLanguage;
    // A language change empties the cache, so every picture reloads in the new language.
    if (cachedLanguage != CurrentLanguage()) {
        cache = {};
        cachedLanguage = CurrentLanguage();
    }
    QPixmap &pixmap = cache[size_t(kind)][highlighted ? 1 : 0];
    if (pixmap.isNull()) {
        // A highlighted Heading loads the resource named Heading_H.
        const QString name = kPictures[size_t(kind)] + (highlighted ? QStringLiteral("_H") : QString());
        pixmap = QPixmap::fromImage(LoadBitmapResource(name));
    }
    return pixmap;
}

} // namespace

TWebBlock::TWebBlock(QWidget *parent)
    : TPictureButton(parent)
{
    resize(StackController::PictureWidth, StackController::PictureHeight);
    setProperty("whatsThisContext", 11);
}

void TWebBlock::ShowKind(WebBlockKind kind, bool highlighted)
{
    // The range check keeps Picture from indexing past its tables.
    if (int(kind) < 0 || int(kind) >= WebBlockKindCount)
        return;
    // There is nothing to redraw when the kind and the highlight state are unchanged.
    if (kind == m_kind && highlighted == m_highlighted)
        return;
    m_kind = kind;
    m_highlighted = highlighted;
    setPixmap(Picture(kind, highlighted));
}
