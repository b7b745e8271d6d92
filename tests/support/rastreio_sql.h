#pragma once
// What one libpq connection sends, read from libpq's own protocol trace (PQtrace): the statement
// texts (Parse and simple Query messages) apart from the values bound to them (Bind). A test shows
// with it that text a user typed reached the server only as a bound value, never inside a
// statement, whatever the screen did with it on the way.
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <cstdio>
#include <libpq-fe.h>

namespace quaro::test {

class RastreioSql {
public:
    struct Mensagem {
        QByteArray tipo;    // "Parse", "Query", "Bind", ...
        QByteArray texto;   // the whole traced message (a statement's line breaks kept)
    };

    explicit RastreioSql(PGconn* conn) : m_conn(conn), m_arquivo(std::tmpfile())
    {
        if (!m_conn || !m_arquivo) return;
        PQtrace(m_conn, m_arquivo);
        PQsetTraceFlags(m_conn, PQTRACE_SUPPRESS_TIMESTAMPS);
    }
    ~RastreioSql()
    {
        if (m_conn && m_arquivo) PQuntrace(m_conn);
        if (m_arquivo) std::fclose(m_arquivo);
    }
    RastreioSql(const RastreioSql&) = delete;
    RastreioSql& operator=(const RastreioSql&) = delete;

    // Messages the client sent since the trace began (or since the last esquece()).
    QList<Mensagem> enviadas() const
    {
        QList<Mensagem> out;
        if (!m_arquivo) return out;
        std::fflush(m_arquivo);
        const long fim = std::ftell(m_arquivo);
        QByteArray tudo(int(fim - m_inicio), '\0');
        std::fseek(m_arquivo, m_inicio, SEEK_SET);
        const size_t lidos = std::fread(tudo.data(), 1, size_t(tudo.size()), m_arquivo);
        std::fseek(m_arquivo, fim, SEEK_SET);
        tudo.truncate(qsizetype(lidos));
        // Each message starts a line "F|B <tab> length <tab> name"; a statement's own line
        // breaks continue the message before.
        static const QRegularExpression inicio(QStringLiteral("^([FB])\\t\\d+\\t(\\w+)"));
        bool doCliente = false;
        for (const QByteArray& linha : tudo.split('\n')) {
            const auto m = inicio.match(QString::fromLatin1(linha.left(64)));
            if (m.hasMatch()) {
                doCliente = m.captured(1) == QLatin1String("F");
                if (doCliente) out.append({m.captured(2).toLatin1(), linha});
            } else if (doCliente && !out.isEmpty()) {
                out.last().texto += '\n' + linha;
            }
        }
        return out;
    }

    // The statement texts sent (Parse and Query messages).
    QList<QByteArray> instrucoes() const
    {
        QList<QByteArray> out;
        for (const Mensagem& m : enviadas())
            if (m.tipo == "Parse" || m.tipo == "Query") out << m.texto;
        return out;
    }

    // The statements that hold `trecho` (its UTF-8 bytes).
    QList<QByteArray> instrucoesCom(const QString& trecho) const
    {
        QList<QByteArray> out;
        const QByteArray t = trecho.toUtf8();
        for (const QByteArray& s : instrucoes())
            if (s.contains(t)) out << s;
        return out;
    }

    // Whether some bound value (Bind message) holds `trecho`; libpq writes bytes outside printable
    // ASCII as \xNN, so only printable ASCII text can be found this way.
    bool vinculado(const QByteArray& trecho) const
    {
        for (const Mensagem& m : enviadas())
            if (m.tipo == "Bind" && m.texto.contains(trecho)) return true;
        return false;
    }

    // Forgets what was traced so far.
    void esquece()
    {
        if (!m_arquivo) return;
        std::fflush(m_arquivo);
        m_inicio = std::ftell(m_arquivo);
    }

    bool ativo() const { return m_conn && m_arquivo; }

private:
    PGconn* m_conn;
    FILE* m_arquivo;
    long m_inicio = 0;
};

} // namespace quaro::test
