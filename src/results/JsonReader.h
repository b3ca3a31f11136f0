#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// A strict reader of JSON text, fast enough for a million rows: arrays of values are read
// value by value, never built as a document. Errors are kept, the first one wins.
class JsonReader
{
public:
    JsonReader(const char* begin, const char* end) : m_begin(begin), m_p(begin), m_end(end) {}

    struct Cell
    {
        enum Kind
        {
            Null,
            Bool,
            Number,
            String
        } kind = Null;
        bool flag = false;
        double number = 0;
        QString text;
    };

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    qsizetype offset() const { return m_p - m_begin; }

    void fail(const QString& what)
    {
        if (m_error.isEmpty())
            m_error = what;
    }
    void space()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }
    // The next character, after white space; 0 at the end.
    char peek()
    {
        space();
        return m_p < m_end ? *m_p : 0;
    }
    bool take(char c)
    {
        if (peek() != c)
            return false;
        ++m_p;
        return true;
    }
    // c, or a failure naming it.
    bool expect(char c);
    // A string with its escapes decoded; a \u escape gives its UTF-16 unit as it stands.
    bool string(QString& out);
    // A string, number, true, false or null.
    bool cell(Cell& out);
    // Any value, passed over (an object or array whole).
    bool skip(int depth = 0);
    // The text of the next value, passed over: for a caller that reads it otherwise.
    QByteArray valueText();

private:
    bool word(const char* w);

    const char* m_begin;
    const char* m_p;
    const char* m_end;
    const char* m_word = "";
    QString m_error;
};
