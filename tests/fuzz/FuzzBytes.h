// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <initializer_list>

// A fuzzer's bytes read as a stream of choices. Past the end every read gives 0, so any
// input, however short, still makes a complete run, and a prefix of an input makes a
// prefix of its run.
class FuzzBytes
{
public:
    explicit FuzzBytes(QByteArrayView data) : m_data(data) {}

    bool atEnd() const { return m_next >= m_data.size(); }

    quint8 byte() { return atEnd() ? 0 : quint8(m_data[m_next++]); }

    quint32 word()
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | byte();
        return value;
    }

    quint64 wide() { return quint64(word()) << 32 | word(); }

    // A choice among n (at most 256) alternatives.
    int below(int n) { return byte() % n; }

    // True about once in n reads.
    bool oneIn(int n) { return below(n) == 0; }

    template<typename T>
    T pick(std::initializer_list<T> values) { return values.begin()[below(int(values.size()))]; }

private:
    QByteArrayView m_data;
    qsizetype m_next = 0;
};
