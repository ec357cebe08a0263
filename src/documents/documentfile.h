#pragma once

#include "base/filestring.h"
#include "styles/pagestyle.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

class WebPage;
struct WebBlock;

inline constexpr char DocumentSignature[] = "Pavlet Express File";
inline constexpr char DocumentVersion[] = "1.06";
inline constexpr char DocumentEndText[] = "End of Pavlet Express File >=)";

/** Why reading the blocks of a document stopped before its count was reached. */
enum class LoadError {
    None = 0,
    EndMarker = 3,   // the end-of-blocks kind stood where a block was expected
    UnknownKind = 4, // a kind number the program does not know
    Truncated = 5,   // the file ends in the middle of a block or of its header
};

/** What reading a document found. */
struct DocumentReadResult
{
    bool IsDocument = false; // right signature and a major version of 1
    int Major = 0;
    int Minor = 0;
    bool HasStyle = false; // the version stores a style name
    QByteArray StyleName;
    bool HasTitle = false; // the version stores a title
    LoadError Error = LoadError::None;
    int BlocksRead = 0;
    QString Message; // for a person: why the file is no document, or where it is damaged

    /** A document whose blocks were all read. */
    bool Complete() const { return IsDocument && Error == LoadError::None; }
};

/**
 * Reads a document's bytes a block at a time, for a caller that need not hold them all.
 * ParseDocument() is built on it. Trusts no length or count: reading stops at the end of
 * the data, and the result says why and how many blocks came before.
 */
class DocumentReader
{
    Q_DECLARE_TR_FUNCTIONS(DocumentReader)

public:
    /** How the blocks' texts are read: copied, or left in the data (see Next()). */
    enum class Texts { Copied, Borrowed };

    explicit DocumentReader(const QByteArray &data, Texts texts = Texts::Copied);

    /**
     * Reads the header, the style name and the title, up to the first block. The title
     * goes into `page`; a style name that `styles` holds (without regard to case) selects
     * that style there.
     */
    const DocumentReadResult &ReadHead(WebPage &page, const StyleList &styles);

    /**
     * Reads the next block into `block`; false after the last one, and where the data is
     * damaged (Result() says so). With Texts::Borrowed the block's texts that are UTF-8
     * already keep their bytes in the data: they are valid only while the data lives.
     */
    bool Next(WebBlock &block);

    const DocumentReadResult &Result() const { return m_result; }
    /** The number of blocks the document says it holds (not to be trusted). */
    qint32 Count() const { return m_count; }
    /** The bytes not read yet. */
    qsizetype Remaining() const;

private:
    const QByteArray &m_data;
    ByteReader m_reader;
    Texts m_texts;
    DocumentReadResult m_result;
    qint32 m_count = 0;
};

/** The document's bytes: header, style name, title, blocks and trailer. */
QByteArray SerializeDocument(const WebPage &page, const QByteArray &styleName);

/**
 * Reads a document's bytes into a page the caller has cleared: appends the blocks, sets
 * the title and, when `styles` holds the stored style name (without regard to case),
 * selects it. Trusts no length or count: reading stops at the end of the data and keeps
 * the blocks completed before it.
 */
DocumentReadResult ParseDocument(const QByteArray &data, WebPage &page, const StyleList &styles);

/** The bytes of the file `path`; false, with why in `result`, when it cannot be read. */
bool ReadDocumentBytes(const QString &path, QByteArray &bytes, DocumentReadResult &result);

/** Reads the document file `path` as ParseDocument does; an unreadable file is no document. */
DocumentReadResult ReadDocumentFile(const QString &path, WebPage &page, const StyleList &styles);

/** The name of a document's thumbnail: the document's full name with ".bmp" added. */
QString ThumbnailPathOf(const QString &documentPath);

/**
 * Writes the document and its thumbnail (when one is given). The old document is not
 * touched until the new one is complete; a failed save says why in `error` and leaves the
 * old files whole. The outcome is the document's: once it is saved, a thumbnail that
 * cannot be written, or none given, leaves no old thumbnail beside it.
 */
bool WriteDocumentFile(const QString &path, const WebPage &page, const QByteArray &styleName,
                       const QImage &thumbnail, QString *error = nullptr);

/** The thumbnail of a document whose signature and version are acceptable, or a null image. */
QImage ReadDocumentThumbnail(const QString &path);
