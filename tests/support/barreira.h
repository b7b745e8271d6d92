#pragma once
// A barrier across sessions (threads or processes) of the test cluster, so that several
// sessions act at the same moment: the coordinator holds one advisory lock per round; every
// participant waits for that lock at the barrier, and they all go on the moment the coordinator,
// having seen every one of them waiting, lets it go.
#include "testdb.h"

#include <QString>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace quaro::test {

class Barreira {
public:
    // Locks of rounds 1..rodadas taken at once on the coordinator's session.
    Barreira(PGconn* coordenador, int rodadas) : m_coordenador(coordenador)
    {
        for (int r = 1; r <= rodadas; ++r) exec(m_coordenador, QStringLiteral("select pg_advisory_lock(%1)").arg(chave(r)));
    }

    // Waits until `participantes` sessions wait at the round's barrier, then lets them all go.
    // `vivos` answers whether the participants can still arrive (a dead one never will); the
    // wait gives up with an error after a few minutes, so a broken run cannot hang.
    void libera(int rodada, int participantes, const std::function<bool()>& vivos = {})
    {
        const QString esperando = QStringLiteral("select count(*) from pg_locks where locktype = 'advisory' "
                                                 "and classid = 0 and objid = %1 and objsubid = 1 and not granted")
                                      .arg(chave(rodada));
        for (int i = 0; scalar(m_coordenador, esperando).toInt() < participantes; ++i) {
            if ((vivos && !vivos()) || i > 18000)
                throw std::runtime_error("barreira: participantes não chegaram à rodada " + std::to_string(rodada));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        exec(m_coordenador, QStringLiteral("select pg_advisory_unlock(%1)").arg(chave(rodada)));
    }

    // A participant's side: returns when the coordinator lets the round go.
    static void aguarda(PGconn* participante, int rodada)
    {
        exec(participante, QStringLiteral("select pg_advisory_lock_shared(%1)").arg(chave(rodada)));
        exec(participante, QStringLiteral("select pg_advisory_unlock_shared(%1)").arg(chave(rodada)));
    }

    static qint64 chave(int rodada) { return 910000 + rodada; }

private:
    PGconn* m_coordenador;
};

} // namespace quaro::test
