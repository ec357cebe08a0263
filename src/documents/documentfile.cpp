#include "documentfile.h"

#include "base/filestring.h"
#include "page/webpage.h"
#include "base/pagetext.h"
#include "styles/stylelist.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <type_traits>

namespace {

constexpr qsizetype kSignatureLength = sizeof(DocumentSignature) - 1;
constexpr qsizetype kVersionLength = sizeof(DocumentVersion) - 1;
constexpr qint32 kEndKind = -1;

void WriteBlock(ByteWriter &w, const WebBlock &block)
{
    w.Int32(qint32(block.Kind()));
    std::visit(
        [&w](const auto &r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, ParagraphBlock>) {
                w.String(r.Text);
            } else if constexpr (std::is_same_v<T, LinkBlock>) {
                w.String(r.PreText);
                w.String(r.Url);
                w.String(r.LinkText);
                w.String(r.PostText);
            } else if constexpr (std::is_same_v<T, ImageBlock>) {
                w.String(r.FileName);
                w.String(r.Height);
                w.String(r.Width);
                w.String(r.AltText);
                w.String(r.LinkUrl);
            } else if constexpr (std::is_same_v<T, HeadingBlock>) {
                w.String(r.Size);
                w.String(r.Text);
            } else if constexpr (std::is_same_v<T, EmailBlock>) {
                w.String(r.Address); // the address comes first in the file
                w.String(r.PreText);
                w.String(r.LinkText);
                w.String(r.PostText);
            } else {
                w.String(r.Width);
                w.String(r.Thickness);
            }
            if constexpr (!std::is_same_v<T, LineBlock>)
                w.Int32(qint32(r.Align));
            // A heading's return flag is not kept in the file.
            if constexpr (!std::is_same_v<T, LineBlock> && !std::is_same_v<T, HeadingBlock>)
                w.Byte(r.Return);
        },
        block.Record);
}

bool ReadAlign(ByteReader &r, BlockAlign &align)
{
    qint32 value = 0;
    if (!r.Int32(value))
        return false;
    align = BlockAlign(quint8(value)); // kept in one byte, as the block holds it
    return true;
}

// Reads a text field. Text from the program's Windows years (windows-1252) is turned into
// UTF-8, which everything the program holds and writes is in.
bool ReadText(ByteReader &r, QByteArray &text)
{
    if (!r.String(text))
        return false;
    if (!IsUtf8Text(text))
        text = ToUtf8Text(text);
    return true;
}

bool ReadBorrowedText(ByteReader &r, QByteArray &text)
{
    if (!r.BorrowedString(text))
        return false;
    if (!IsUtf8Text(text))
        text = ToUtf8Text(text);
    return true;
}

// Reads the record of a known kind; false when the data ends inside it.
template <bool (*Text)(ByteReader &, QByteArray &)> bool ReadRecord(ByteReader &r, WebBlock &block)
{
    return std::visit(
        [&r](auto &b) {
            using T = std::decay_t<decltype(b)>;
            if constexpr (std::is_same_v<T, ParagraphBlock>)
                return Text(r, b.Text) && ReadAlign(r, b.Align) && r.Byte(b.Return);
            else if constexpr (std::is_same_v<T, LinkBlock>)
                return Text(r, b.PreText) && Text(r, b.Url) && Text(r, b.LinkText) && Text(r, b.PostText)
                       && ReadAlign(r, b.Align) && r.Byte(b.Return);
            else if constexpr (std::is_same_v<T, ImageBlock>)
                return Text(r, b.FileName) && Text(r, b.Height) && Text(r, b.Width) && Text(r, b.AltText)
                       && Text(r, b.LinkUrl) && ReadAlign(r, b.Align) && r.Byte(b.Return);
            else if constexpr (std::is_same_v<T, HeadingBlock>)
                return Text(r, b.Size) && Text(r, b.Text) && ReadAlign(r, b.Align);
            else if constexpr (std::is_same_v<T, EmailBlock>)
                return Text(r, b.Address) && Text(r, b.PreText) && Text(r, b.LinkText) && Text(r, b.PostText)
                       && ReadAlign(r, b.Align) && r.Byte(b.Return);
            else
                return Text(r, b.Width) && Text(r, b.Thickness);
        },
        block.Record);
}

// "1.06" gives major 1 and minor 6; false when the characters are no numbers.
bool SplitVersion(const QByteArray &version, int &major, int &minor)
{
    bool majorOk = false;
    bool minorOk = false;
    major = version.left(1).toInt(&majorOk);
    minor = version.right(2).toInt(&minorOk);
    return majorOk && minorOk && minor >= 0;
}

DocumentReadResult ReadHeader(ByteReader &r)
{
    DocumentReadResult result;
    QByteArray signature;
    QByteArray version;
    if (!r.Fixed(kSignatureLength, signature) || signature != DocumentSignature) {
        result.Message = QCoreApplication::translate("DocumentReader", "This is not a Pavlet Express document.");
        return result;
    }
    if (!r.Fixed(kVersionLength, version) || !SplitVersion(version, result.Major, result.Minor)) {
        result.Message = QCoreApplication::translate("DocumentReader",
                                                     "This Pavlet Express document has no readable version number.");
        return result;
    }
    if (result.Major != 1) {
        //: %1 is a version number such as "2.00"
        result.Message = QCoreApplication::translate("DocumentReader",
                                                     "This Pavlet Express document was made by version %1, "
                                                     "which this program cannot read.")
                             .arg(QString::fromLatin1(version));
        return result;
    }
    result.IsDocument = true;
    return result;
}

} // namespace

QByteArray SerializeDocument(const WebPage &page, const QByteArray &styleName)
{
    QByteArray out;
    // A rough size keeps the buffer from growing many times on a big page.
    out.reserve(128 + page.Title.size() + qsizetype(page.Count()) * 64);
    ByteWriter w(out);
    w.Fixed(DocumentSignature);
    w.Fixed(DocumentVersion);
    w.String(styleName);
    w.String(page.Title);
    w.Int32(qint32(page.Count()));
    for (const WebBlock &block : page.Blocks())
        WriteBlock(w, block);
    w.Int32(4);
    w.Int32(kEndKind);
    w.Fixed(DocumentEndText);
    return out;
}

DocumentReader::DocumentReader(const QByteArray &data, Texts texts)
    : m_data(data)
    , m_reader(data)
    , m_texts(texts)
{
}

qsizetype DocumentReader::Remaining() const
{
    return m_data.size() - m_reader.Position();
}

const DocumentReadResult &DocumentReader::ReadHead(WebPage &page, const StyleList &styles)
{
    ByteReader &r = m_reader;
    m_result = ReadHeader(r);
    if (!m_result.IsDocument)
        return m_result;

    auto truncated = [this](const QString &message) -> const DocumentReadResult & {
        m_result.Error = LoadError::Truncated;
        m_result.Message = message;
        return m_result;
    };

    if (m_result.Minor > 0) {
        m_result.HasStyle = true;
        if (!ReadText(r, m_result.StyleName))
            return truncated(tr("The document ends too early, in the style name."));
        const int entry = FindStyleEntry(styles, m_result.StyleName);
        if (entry >= 0)
            page.StyleIndex = entry;
    }
    if (m_result.Minor > 2) {
        m_result.HasTitle = true;
        if (!ReadText(r, page.Title))
            return truncated(tr("The document ends too early, in the page title."));
    }
    if (!r.Int32(m_count))
        return truncated(tr("The document ends too early, in the number of blocks."));
    return m_result;
}

bool DocumentReader::Next(WebBlock &block)
{
    if (!m_result.IsDocument || m_result.Error != LoadError::None || m_result.BlocksRead >= m_count)
        return false;
    const int i = m_result.BlocksRead;
    qint32 kind = 0;
    bool read = m_reader.Int32(kind);
    if (read && !IsBlockKind(kind)) {
        m_result.Error = kind == kEndKind ? LoadError::EndMarker : LoadError::UnknownKind;
        m_result.Message = kind == kEndKind
                               //: %1 is the number of blocks found, %2 the number the document gives
                               ? tr("The document holds fewer blocks than it says (%1 of %2).")
                                     .arg(i)
                                     .arg(m_count)
                               //: %1 is the block's place in the document, %2 the number of its kind
                               : tr("Block %1 of the document is of an unknown kind (%2).")
                                     .arg(i + 1)
                                     .arg(kind);
        return false;
    }
    if (read) {
        block = NewBlock(WebBlockKind(kind));
        read = m_texts == Texts::Borrowed ? ReadRecord<ReadBorrowedText>(m_reader, block)
                                          : ReadRecord<ReadText>(m_reader, block);
    }
    if (!read) {
        m_result.Error = LoadError::Truncated;
        //: %1 is the block's place in the document
        m_result.Message = tr("The document ends too early, in block %1.").arg(i + 1);
        return false;
    }
    ++m_result.BlocksRead;
    return true;
}

DocumentReadResult ParseDocument(const QByteArray &data, WebPage &page, const StyleList &styles)
{
    DocumentReader reader(data);
    if (reader.ReadHead(page, styles).Error != LoadError::None || !reader.Result().IsDocument)
        return reader.Result();
    // Room for the blocks said to follow, as many as the bytes left could hold.
    constexpr qsizetype kSmallestBlock = 12; // a line: its kind and two empty texts
    page.Blocks().reserve(page.Blocks().size()
                          + size_t(std::clamp<qsizetype>(reader.Count(), 0, reader.Remaining() / kSmallestBlock)));
    for (WebBlock block; reader.Next(block);)
        page.AppendBlock(std::move(block));
    return reader.Result();
}

bool ReadDocumentBytes(const QString &path, QByteArray &bytes, DocumentReadResult &result)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result = {};
        //: %1 is a file name, %2 the system's reason
        result.Message = QCoreApplication::translate("DocumentReader", "Cannot open \"%1\": %2")
                             .arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    bytes = file.readAll();
    return true;
}

DocumentReadResult ReadDocumentFile(const QString &path, WebPage &page, const StyleList &styles)
{
    QByteArray bytes;
    DocumentReadResult result;
    if (!ReadDocumentBytes(path, bytes, result))
        return result;
    return ParseDocument(bytes, page, styles);
}

QString ThumbnailPathOf(const QString &documentPath)
{
    return documentPath + QStringLiteral(".bmp");
}

bool WriteDocumentFile(const QString &path, const WebPage &page, const QByteArray &styleName,
                       const QImage &thumbnail, QString *error)
{
    auto fail = [&](const QString &file, const QString &why) {
        if (error) {
            //: %1 is a file name, %2 the system's reason
            *error = QCoreApplication::translate("DocumentReader", "Cannot save \"%1\": %2")
                         .arg(QFileInfo(file).fileName(), why);
        }
        return false;
    };

    QSaveFile document(path);
    if (!document.open(QIODevice::WriteOnly))
        return fail(path, document.errorString());
    const QByteArray bytes = SerializeDocument(page, styleName);
    if (document.write(bytes) != bytes.size())
        return fail(path, document.errorString());

    // The picture only shows the page in the list: one that cannot be written does not stop
    // the document from being saved.
    const QString thumbnailPath = ThumbnailPathOf(path);
    QSaveFile picture(thumbnailPath);
    bool pictureReady = false;
    if (!thumbnail.isNull() && picture.open(QIODevice::WriteOnly)) {
        pictureReady = thumbnail.save(&picture, "BMP");
        if (!pictureReady)
            picture.cancelWriting();
    }

    // Both are complete: the document takes its place first, then its picture.
    if (!document.commit())
        return fail(path, document.errorString());
    // From here on the document is saved, and the outcome says so. A picture that cannot
    // follow it (or none made at all) takes the old one away rather than leave a picture of
    // another version beside the document.
    if (!pictureReady || !picture.commit())
        QFile::remove(thumbnailPath);
    return true;
}

QImage ReadDocumentThumbnail(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(kSignatureLength + kVersionLength);
    ByteReader r(head);
    if (!ReadHeader(r).IsDocument)
        return {};
    const QString picture = ThumbnailPathOf(path);
    if (!QFileInfo::exists(picture))
        return {};
    return QImage(picture, "BMP");
}
