// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ServiceSocket.h"

#include <QList>
#include <QSocketNotifier>
#include <QStringList>

#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <utility>

namespace testing {

// A speech service that speaks the desktop service's protocol (SSIP) as speech-dispatcher
// does, to no loudspeaker: it answers every command, keeps each message it is given with the
// language and priority set for it, and tells its client when a message begins and ends
// (both at once unless told to hold the end). It keeps every command it heard, to show what a
// client asked and what it never asked. It serves on the thread that made it, while that
// thread's event loop runs (a test's QTRY and qWait), and is reached at address() through
// SPEECHD_ADDRESS.
class StandInService
{
public:
    struct Message
    {
        int number;
        QString text;
        QString language;
        QString priority;
        bool finished = false; // ended or cancelled
    };

    StandInService()
    {
        if (m_listener.descriptor() < 0)
            return;
        m_listening = std::make_unique<QSocketNotifier>(m_listener.descriptor(), QSocketNotifier::Read);
        QObject::connect(m_listening.get(), &QSocketNotifier::activated, [this] { accept(); });
    }
    ~StandInService()
    {
        m_clients.clear();
        m_listening.reset();
    }
    StandInService(const StandInService &) = delete;
    StandInService &operator=(const StandInService &) = delete;

    // What SPEECHD_ADDRESS names to reach it; empty when it could not be made.
    QByteArray address() const { return m_listener.address(); }

    // Every command heard, in order, as sent (the text of messages left out).
    QStringList commands() const { return m_commands; }
    // Every message given, in order.
    QList<Message> messages() const { return m_messages; }
    // How many connections it took.
    int connections() const { return m_connected; }

    // The synthesizers it says it has (LIST OUTPUT_MODULES); one unless told otherwise.
    void setSynthesizers(const QStringList &names) { m_synthesizers = names; }
    // Whether the messages given from now on end at once or go on until endAll().
    void holdEnds(bool hold) { m_holdEnds = hold; }
    // Ends every message still going on.
    void endAll()
    {
        for (Message &message : m_messages)
            finish(message, "702", "END");
    }
    // Goes away as a service that ended does: every connection closes; it takes new ones.
    void dropConnections() { m_clients.clear(); }
    // Goes away as a service that dies while a message comes in: it hangs up as soon as it has
    // said it would take the message's text (which the client then writes to nobody).
    void dropOnNextMessage() { m_dropOnMessage = true; }

private:
    struct Client
    {
        int socket;
        std::unique_ptr<QSocketNotifier> readable;
        QByteArray pending; // what was read and not yet a whole line
        bool receivingText = false;
        QStringList text;
        QString language;
        QString priority = QStringLiteral("TEXT");
        ~Client() { hangUp(); }
        void hangUp()
        {
            if (socket < 0)
                return;
            readable->setEnabled(false);
            close(socket);
            socket = -1;
        }
    };

    void accept()
    {
        const int socket = ::accept4(m_listener.descriptor(), nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0)
            return;
        ++m_connected;
        auto client = std::make_shared<Client>();
        client->socket = socket;
        client->readable = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        Client *raw = client.get();
        QObject::connect(client->readable.get(), &QSocketNotifier::activated, [this, raw] { read(raw); });
        m_clients.append(client);
    }

    void read(Client *client)
    {
        char buffer[4096];
        const ssize_t got = ::read(client->socket, buffer, sizeof buffer);
        if (got <= 0) {
            client->hangUp(); // kept, quiet, until the service goes: this is its notifier's call
            return;
        }
        client->pending.append(buffer, got);
        qsizetype end;
        while ((end = client->pending.indexOf("\r\n")) >= 0) {
            const QString line = QString::fromUtf8(client->pending.left(end));
            client->pending.remove(0, end + 2);
            if (client->receivingText)
                receive(client, line);
            else
                command(client, line);
        }
    }

    void receive(Client *client, const QString &line)
    {
        if (line != QLatin1String(".")) {
            client->text.append(line.startsWith(QLatin1String("..")) ? line.mid(1) : line);
            return;
        }
        client->receivingText = false;
        Message message{int(m_messages.size()) + 1, client->text.join(QLatin1Char('\n')), client->language,
                        client->priority};
        client->text.clear();
        reply(client, QStringLiteral("225-%1\r\n225 OK MESSAGE QUEUED").arg(message.number));
        m_messages.append(message);
        event(message.number, "701", "BEGIN");
        if (!m_holdEnds)
            finish(m_messages.last(), "702", "END");
    }

    void command(Client *client, const QString &line)
    {
        m_commands.append(line);
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto is = [&words](int at, const char *word) {
            return words.size() > at && words.at(at).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
        };
        if (is(0, "SET") && is(2, "CLIENT_NAME"))
            reply(client, QStringLiteral("208 OK CLIENT NAME SET"));
        else if (is(0, "SET") && is(2, "NOTIFICATION"))
            reply(client, QStringLiteral("220 OK NOTIFICATION SET"));
        else if (is(0, "SET") && is(2, "LANGUAGE") && words.size() > 3) {
            client->language = words.at(3);
            reply(client, QStringLiteral("201 OK LANGUAGE SET"));
        } else if (is(0, "SET") && is(2, "PRIORITY") && words.size() > 3) {
            client->priority = words.at(3).toUpper();
            reply(client, QStringLiteral("202 OK PRIORITY SET"));
        } else if (is(0, "SPEAK")) {
            client->receivingText = true;
            reply(client, QStringLiteral("230 OK RECEIVING DATA"));
            if (std::exchange(m_dropOnMessage, false))
                client->hangUp();
        } else if (is(0, "CANCEL")) {
            for (Message &message : m_messages)
                finish(message, "703", "CANCELED");
            reply(client, QStringLiteral("210 OK CANCELED"));
        } else if (is(0, "LIST") && is(1, "OUTPUT_MODULES")) {
            QString list;
            for (const QString &name : std::as_const(m_synthesizers))
                list += QStringLiteral("250-%1\r\n").arg(name);
            reply(client, list + QStringLiteral("250 OK MODULE LIST SENT"));
        } else if (is(0, "LIST") && is(1, "SYNTHESIS_VOICES")) {
            reply(client, QStringLiteral("249-voce-it\tit\tnone\r\n249 OK VOICE LIST SENT"));
        } else {
            reply(client, QStringLiteral("300 ERR UNKNOWN COMMAND"));
        }
    }

    void finish(Message &message, const char *code, const char *what)
    {
        if (message.finished)
            return;
        message.finished = true;
        event(message.number, code, what);
    }

    // Tells an event of a message to the client connected last (the stand-in's clients come one
    // after the other).
    void event(int number, const char *code, const char *what)
    {
        if (m_clients.isEmpty())
            return;
        const QString text = QStringLiteral("%1-%2\r\n%1-%3\r\n%1 %4")
                                 .arg(QLatin1String(code)).arg(number).arg(m_connected).arg(QLatin1String(what));
        reply(m_clients.last().get(), text);
    }

    static void reply(Client *client, const QString &text)
    {
        if (client->socket < 0)
            return;
        const QByteArray bytes = (text + QStringLiteral("\r\n")).toUtf8();
        if (::send(client->socket, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) != bytes.size())
            qWarning("The stand-in speech service could not answer.");
    }

    ServiceSocket m_listener{4};
    std::unique_ptr<QSocketNotifier> m_listening;
    QList<std::shared_ptr<Client>> m_clients;
    QStringList m_commands;
    QList<Message> m_messages;
    QStringList m_synthesizers{QStringLiteral("espeak-ng")};
    bool m_holdEnds = false;
    bool m_dropOnMessage = false;
    int m_connected = 0;
};

} // namespace testing
