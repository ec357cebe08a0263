/*
 * Encodes and decodes the binary files' values in a byte array: ByteWriter appends, and ByteReader
 * reads from a position that only moves forward. Every read goes through Need, and a failure there
 * sticks, so a caller can read a whole record and check Ok() once at the end.
 */
#include "filestring.h"

#include <QtEndian>

void ByteWriter::Int32(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_out.append(bytes, 4);
}

void ByteWriter::Byte(quint8 value)
{
    m_out.append(char(value));
}

void ByteWriter::String(const QByteArray &text)
{
    // Lengths past the int32 range cannot be stored; no text of a page comes near that.
    Int32(qint32(text.size() - 1));
    m_out.append(text);
}

bool ByteReader::Need(qsizetype count)
{
    // A negative count fails too, so a length taken from damaged data can never move the position
    // backwards.
    if (!m_ok || count < 0 || count > m_data.size() - m_pos)
        m_ok = false;
    return m_ok;
}

bool ByteReader::Int32(qint32 &value)
{
    if (!Need(4))
        return false;
    value = qFromLittleEndian<qint32>(m_data.constData() + m_pos);
    m_pos += 4;
    return true;
}

bool ByteReader::Byte(quint8 &value)
{
    if (!Need(1))
        return false;
    value = quint8(m_data[m_pos]);
    ++m_pos;
    return true;
}

bool ByteReader::StringLength(qsizetype &length)
{
    qint32 stored = 0;
    if (!Int32(stored))
        return false;
    // Any negative stored length reads as an empty text; a stored 0 means one byte, and a stored 5
    // means six.
    length = stored < 0 ? -1 : qsizetype(stored) + 1;
    return true;
}

bool ByteReader::String(QByteArray &text)
{
    // The borrowed bytes, copied so that they outlive the data read.
    if (!BorrowedString(text))
        return false;
    // An empty text was cleared to null, so there is nothing to copy.
    if (!text.isNull())
        text = QByteArray(text.constData(), text.size());
    return true;
}

bool ByteReader::BorrowedString(QByteArray &text)
{
    qsizetype length = 0;
    if (!StringLength(length))
        return false;
    if (length < 0) {
        text.clear();
        return true;
    }
    if (!Need(length))
        return false;
    text = QByteArray::fromRawData(m_data.constData() + m_pos, length);
    m_pos += length;
    return true;
}

bool ByteReader::Fixed(qsizetype length, QByteArray &text)
{
    if (!Need(length))
        return false;
    text = m_data.mid(m_pos, length);
    m_pos += length;
    return true;
}
