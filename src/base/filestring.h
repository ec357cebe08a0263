#pragma once

#include <QByteArray>
#include <QtGlobal>

// The encodings of the program's binary files: little-endian int32s, single bytes, and
// texts stored as an int32 holding their length less one followed by their bytes (an empty
// text is -1 with nothing after it).

/** Appends values in the binary files' encodings to a byte array. */
class ByteWriter
{
public:
    explicit ByteWriter(QByteArray &out) : m_out(out) {}

    void Int32(qint32 value);
    void Byte(quint8 value);
    void String(const QByteArray &text);
    /** A literal's bytes with no length before them. */
    void Fixed(const QByteArray &text) { m_out.append(text); }

private:
    QByteArray &m_out;
};

/**
 * Reads values in the binary files' encodings from bytes in memory. It trusts no length
 * from the data: a read that would pass the end fails, reads nothing and allocates nothing,
 * and every read after a failed one fails too.
 */
class ByteReader
{
public:
    explicit ByteReader(const QByteArray &data) : m_data(data) {}

    bool Int32(qint32 &value);
    bool Byte(quint8 &value);
    bool String(QByteArray &text);
    /**
     * A text read as String() reads it, whose bytes are left in the data instead of copied:
     * it is valid only while the data lives unchanged, and no NUL follows its bytes.
     */
    bool BorrowedString(QByteArray &text);
    bool Fixed(qsizetype length, QByteArray &text);

    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_pos >= m_data.size(); }
    qsizetype Position() const { return m_pos; }

private:
    bool Need(qsizetype count);
    /** The length of the text that follows, or -1 for an empty one; false past the end. */
    bool StringLength(qsizetype &length);

    const QByteArray &m_data;
    qsizetype m_pos = 0;
    bool m_ok = true;
};
