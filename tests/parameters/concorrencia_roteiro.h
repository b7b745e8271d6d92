#pragma once
// What each session types into its company's record in each round of the concurrent saves
// (shared by the suite and the session program it starts). Round after round every kind of job
// is created, moved and dropped: the delivery-deadline job goes on, changes time and goes off;
// the reservation job is joined, left and moved to the time each reserving company proposes; the
// monitoring job is switched on by two companies at once and off by both at once.
#include "platform/db/Query.h"

#include <QString>
#include <QVariant>

namespace quaro::test::concorrencia {

struct Digitado {
    bool prazo = false;
    QString horaPrazo;        // "hh:mm"
    bool reserva = false;
    double horaReserva = 0;   // a fraction of a day, whole minutes
    bool monitora = false;
};

inline Digitado digitado(int empresa, int rodada)
{
    const int i = empresa % 10;
    Digitado d;
    d.prazo = (i + rodada) % 3 != 0;
    d.horaPrazo = QStringLiteral("%1:%2").arg(6 + (i + rodada) % 12, 2, 10, QLatin1Char('0'))
                      .arg((i * 7 + rodada * 11) % 60, 2, 10, QLatin1Char('0'));
    d.reserva = (i + 2 * rodada) % 4 != 0;
    d.horaReserva = (8 * 60 + i * 10 + rodada * 3) / 1440.0;
    d.monitora = rodada % 2 == 1 && (i == rodada % 10 || i == (rodada + 5) % 10);
    return d;
}

// The values as the user leaves them in the record, with what the save rules require of each
// option that is on.
inline void digita(quaro::db::Query& q, const Digitado& d)
{
    const auto poe = [&](const char* campo, const QVariant& v) { q.fieldByName(QLatin1String(campo)).setValue(v); };
    poe("ENVIA_NOTIF_PRAZO_ENTREGA", d.prazo ? 1 : 0);
    poe("ID_AUTO_TEXTO_PRAZO_ENTREGA", 6);
    poe("HR_EXECUCAO_PRAZO_ENTREGA", d.horaPrazo);
    poe("GERA_RESERVA_PREVENTIVA", d.reserva ? 1 : 0);
    poe("ALMOXARIFADO_RESERVA", 1);
    poe("DIAS_EXECUCAO_RESERVA", 2);
    poe("HR_EXECUCAO_RESERVA", d.horaReserva);
    poe("MONITORAR_PROCESSA_COMPRA", d.monitora ? 1 : 0);
    poe("ID_AUTO_TEXTO_MONITORAR", 7);
    for (const char* c : {"QTD_HORAS_SOLICITACAO_URGENTE", "QTD_HORAS_SOLICITACAO_NORMAL", "QTD_HORAS_PROCESSO_COMPRA",
                          "QTD_HORAS_REQUISICAO_MATERIAL"})
        poe(c, 2);
    poe("REENVIAR_MONITORAR", 0);
    poe("EMAIL_DESTINATARIO", QStringLiteral("compras@exemplo.com.br"));
}

} // namespace quaro::test::concorrencia
