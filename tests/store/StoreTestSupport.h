// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the store's tests share: deterministic answers, a look into a database file from
// outside (as another program would look), and files to compare byte for byte.

#include "store/Answer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <atomic>

namespace testing {

// The i-th answer of a made-up history: a moment a few minutes after the one before.
inline store::Answer answerNumber(int i)
{
    const store::Skill skill = store::Skills[size_t(i % store::SkillCount)];
    const store::Exercise exercise = skill == store::Skill::Place     ? store::Exercise::Colour
                                     : skill == store::Skill::Capital ? store::Exercise::Capitals
                                     : skill == store::Skill::Rebuild ? store::Exercise::Rebuild
                                                                      : store::Exercise::Match;
    return {1767225600000 + qint64(i) * 197000, exercise, (i * 7) % regions::Count, skill, i % 3 != 0, i % 5 != 0};
}

// A connection of the test's own to a database file, closed with it.
class Peek
{
public:
    explicit Peek(const QString &path)
        : m_name(QStringLiteral("peek-%1").arg(++s_count))
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(path);
        m_db.open();
    }
    ~Peek()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    Peek(const Peek &) = delete;
    Peek &operator=(const Peek &) = delete;

    QSqlDatabase &db() { return m_db; }

    // The first value of the first row, or an invalid value when the statement fails.
    QVariant value(const QString &sql)
    {
        QSqlQuery query(m_db);
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }
    bool exec(const QString &sql)
    {
        QSqlQuery query(m_db);
        return query.exec(sql);
    }
    // The rows of a statement, each row's values joined by '|'.
    QStringList rows(const QString &sql)
    {
        QSqlQuery query(m_db);
        QStringList rows;
        if (!query.exec(sql))
            return {query.lastError().text()};
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.value(i).toString());
            rows.append(values.join(QLatin1Char('|')));
        }
        return rows;
    }
    QList<store::Answer> answers(qint64 player)
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT answered_at, exercise, region, skill, correct, first_try FROM answer"
                                     " WHERE player_id = ? ORDER BY id"));
        query.addBindValue(player);
        QList<store::Answer> answers;
        if (!query.exec())
            return answers;
        while (query.next())
            answers.append({query.value(0).toLongLong(), store::Exercise(query.value(1).toInt()),
                            query.value(2).toInt(), store::Skill(query.value(3).toInt()),
                            query.value(4).toInt() != 0, query.value(5).toInt() != 0});
        return answers;
    }

private:
    static inline std::atomic<int> s_count{0};
    const QString m_name;
    QSqlDatabase m_db;
};

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every file under a folder, by its path inside it, with its bytes.
inline QMap<QString, QByteArray> tree(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), bytesOf(path));
    }
    return files;
}

} // namespace testing
