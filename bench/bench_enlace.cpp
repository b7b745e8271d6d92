// The user actions of the parameters screen over a branch office's link: the module's connection
// goes through a delaying TCP proxy on the loopback (written here: each chunk of bytes is passed
// on half the round-trip time after it arrived, in each direction), at 0, 10 and 40 ms of round
// trip. For each action: the round trips the connection counted, the median wall time at each
// latency, and what the action would take at that latency with a single round trip (the time at
// 0 ms plus one round trip).
//
// Usage: bench_enlace DB [repetitions]    (DB loaded from db/ with the sample, by bench_enlace.sh;
//        PGHOST / PGPORT name the server's socket; the module logs in as quaro_admin, as the
//        tests do: a superuser's session owns no jobs)
//
// Actions: the list opened (shown, first rows and permissions read); the editor opened on the
// complete record of company 1 (from the click to its first paint); that record saved with every
// rule passing (the editor's "Grava", the record and the jobs put back between runs, outside the
// timing); a search dialog opened over the materials and a "Contendo" search in it; the material
// picker's select all; the list's filter test run (its OK).
#include "bench_common.h"
#include "registro_completo.h"
#include "framework/C_FiltroGlobal.h"
#include "lookup/C_PesquisaGlobal5.h"
#include "lookup/C_PesquisaGlobalBase.h"
#include "lookup/U_PesquisaMaterialFamiliaGrupo.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "ui_C_FiltroGlobal.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTableView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <libpq-fe.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using quaro::db::Query;
using Relogio = std::chrono::steady_clock;

namespace {

// ---- the delaying proxy ---------------------------------------------------------------------

// TCP on 127.0.0.1 in front of the server's Unix socket. Each direction of each connection is a
// thread: what it reads is queued with the moment it may leave (now + one way), and sent then.
class Proxy {
public:
    Proxy(QByteArray socketServidor) : m_destino(std::move(socketServidor))
    {
        m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
        int um = 1;
        setsockopt(m_escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        if (::bind(m_escuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_escuta, 16) != 0) {
            std::perror("proxy");
            std::exit(2);
        }
        socklen_t n = sizeof a;
        getsockname(m_escuta, reinterpret_cast<sockaddr*>(&a), &n);
        m_porta = ntohs(a.sin_port);
        m_aceita = std::thread([this] { aceita(); });
    }
    ~Proxy()
    {
        m_fim = true;
        ::shutdown(m_escuta, SHUT_RDWR);
        ::close(m_escuta);
        m_aceita.join();
        for (std::thread& t : m_fios) t.join();
    }
    int porta() const { return m_porta; }
    // Round-trip time added from now on (half in each direction).
    void defineIdaEVolta(int ms) { m_meiaVolta = ms * 500; }

private:
    void aceita()
    {
        for (;;) {
            const int cliente = ::accept(m_escuta, nullptr, nullptr);
            if (cliente < 0) return;
            const int servidor = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un u{};
            u.sun_family = AF_UNIX;
            std::snprintf(u.sun_path, sizeof u.sun_path, "%s", m_destino.constData());
            if (::connect(servidor, reinterpret_cast<sockaddr*>(&u), sizeof u) != 0) {
                std::perror("proxy: server socket");
                ::close(cliente);
                ::close(servidor);
                continue;
            }
            int um = 1;
            setsockopt(cliente, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
            m_fios.emplace_back([this, cliente, servidor] { passa(cliente, servidor); });
            m_fios.emplace_back([this, cliente, servidor] { passa(servidor, cliente); });
        }
    }
    void passa(int de, int para)
    {
        struct Pedaco {
            Relogio::time_point sai;
            QByteArray bytes;
        };
        std::deque<Pedaco> fila;
        char buf[65536];
        bool aberto = true;
        while (aberto || !fila.empty()) {
            int espera = -1;
            if (!fila.empty()) {
                const auto falta = std::chrono::duration_cast<std::chrono::microseconds>(fila.front().sai - Relogio::now());
                espera = falta.count() <= 0 ? 0 : int((falta.count() + 999) / 1000);
            }
            if (aberto) {
                pollfd p{de, POLLIN, 0};
                if (::poll(&p, 1, espera) > 0) {
                    const ssize_t n = ::read(de, buf, sizeof buf);
                    if (n <= 0) aberto = false;
                    else fila.push_back({Relogio::now() + std::chrono::microseconds(m_meiaVolta.load()), QByteArray(buf, int(n))});
                }
            } else if (espera > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(espera));
            }
            while (!fila.empty() && fila.front().sai <= Relogio::now()) {
                const QByteArray& b = fila.front().bytes;
                qsizetype enviado = 0;
                while (enviado < b.size()) {
                    const ssize_t n = ::write(para, b.constData() + enviado, size_t(b.size() - enviado));
                    if (n <= 0) { aberto = false; fila.clear(); break; }
                    enviado += n;
                }
                if (!fila.empty()) fila.pop_front();
            }
        }
        ::shutdown(para, SHUT_WR);
    }

    QByteArray m_destino;
    int m_escuta = -1;
    int m_porta = 0;
    std::atomic<int> m_meiaVolta{0};   // microseconds
    std::atomic<bool> m_fim{false};
    std::thread m_aceita;
    std::vector<std::thread> m_fios;
};

// ---- the actions ----------------------------------------------------------------------------

const auto& kCompleto = quaro::test::kRegistroCompleto;

// Every question answered Yes, every box acknowledged.
class SempreSim final : public quaro::ui::Dialogs {
public:
    void message(quaro::ui::MsgKind, const QString&, const QString&) override {}
    void messageWithDetails(quaro::ui::MsgKind, const QString& t, const QString&, const QString&) override
    {
        std::fprintf(stderr, "error box: %s\n", qPrintable(t));
    }
    bool confirm(const QString&, const QString&) override { return true; }
    quaro::ui::Answer question(const QString&, const QString&) override { return quaro::ui::Answer::Yes; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

using bench::mediana;

// Paint of a widget seen.
struct Pintura : QObject {
    bool pintou = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) pintou = true;
        return false;
    }
};

struct Medida {
    std::vector<double> ms;
    int idas = 0;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DB [repetitions]\n", argv[0]);
        return 2;
    }
    const QByteArray banco = argv[1];
    const int vezes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    const QByteArray pasta = qgetenv("PGHOST"), portaPg = qgetenv("PGPORT");
    Proxy proxy(pasta + "/.s.PGSQL." + (portaPg.isEmpty() ? QByteArray("5432") : portaPg));

    PGconn* outra = PQconnectdb(("dbname=" + banco).constData());
    if (PQstatus(outra) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(outra));
        return 2;
    }
    bench::run(outra, "drop table if exists bench_enlace_original; create table bench_enlace_original as "
                   "select * from quaro_mat.parametro_materiais where codigo_empresa = 1");

    quaro::db::Connection conexao;
    conexao.setDatabaseName(QStringLiteral("Data_Base"));
    conexao.setParams({QStringLiteral("SERVER NAME=127.0.0.1"), QStringLiteral("PORT=%1").arg(proxy.porta()),
                       QStringLiteral("DATABASE NAME=") + QString::fromUtf8(banco),
                       QStringLiteral("USER NAME=quaro_admin")});
    conexao.open();
    auto anterior = quaro::ui::setDialogs(std::make_unique<SempreSim>());

    // The record of company 1 as loaded, the jobs gone; then made complete in the list's row.
    const auto repoe = [&] {
        bench::run(outra, "delete from quaro.job");
        bench::run(outra, "delete from quaro_mat.parametro_materiais where codigo_empresa = 1; "
                       "insert into quaro_mat.parametro_materiais select * from bench_enlace_original");
    };

    const std::vector<int> latencias{0, 10, 40};
    const char* const nomes[] = {"open the list", "open the editor (first paint)", "save the complete record",
                                 "open a search dialog", "\"Contendo\" search", "picker: select all",
                                 "filter: test run (OK)"};
    constexpr int kAcoes = 7;
    std::map<int, std::vector<Medida>> medidas;
    for (int l : latencias) medidas[l] = std::vector<Medida>(kAcoes);

    const auto mede = [&](int acao, int latencia, const std::function<void()>& f) {
        const quint64 antes = conexao.roundTrips();
        QElapsedTimer t;
        t.start();
        f();
        Medida& m = medidas[latencia][size_t(acao)];
        m.ms.push_back(t.nsecsElapsed() / 1e6);
        m.idas = int(conexao.roundTrips() - antes);
    };

    for (int rodada = 0; rodada <= vezes; ++rodada) {
        for (int latencia : latencias) {
            proxy.defineIdaEVolta(latencia);
            const bool conta = rodada > 0;   // the first round warms up
            const auto registra = [&](int acao, const std::function<void()>& f) {
                if (conta) mede(acao, latencia, f);
                else f();
            };
            repoe();
            conexao.releaseReadTransaction();

            // The list.
            auto tela = std::make_unique<TF_Parametros_Materiais>();
            registra(0, [&] {
                Pintura p;
                tela->installEventFilter(&p);
                tela->show();
                while (!p.pintou) QApplication::processEvents(QEventLoop::AllEvents, 5);
            });
            QApplication::processEvents();

            // The editor on the complete record (made complete by a first save, untimed), the
            // record put back and made complete again in the list's row, saved (timed).
            TF_Parametros_Materiais_Detalhe& ed = *tela->detalhe();
            const auto comEditor = [&](const std::function<void()>& f) {
                QTimer::singleShot(0, &ed, [&] {
                    f();
                    if (ed.isVisible()) ed.done(QDialog::Rejected);
                });
                tela->Q_Parametros->locate(QStringLiteral("CODIGO_EMPRESA"), {1});
                ed.AlteraRegistro(tela->Q_Parametros);
            };
            comEditor([&] {
                for (const auto& [campo, valor] : kCompleto)
                    tela->Q_Parametros->fieldByName(QLatin1String(campo)).setValue(valor);
                ed.B_Grava->click();
            });
            QApplication::processEvents();
            {
                Pintura p;
                ed.installEventFilter(&p);
                quint64 antes = 0;
                QElapsedTimer t;
                double ms = 0;
                int idas = 0;
                QTimer::singleShot(0, &ed, [&] {
                    while (!p.pintou) QApplication::processEvents(QEventLoop::AllEvents, 5);
                    ms = t.nsecsElapsed() / 1e6;
                    idas = int(conexao.roundTrips() - antes);
                    ed.done(QDialog::Rejected);
                });
                tela->Q_Parametros->locate(QStringLiteral("CODIGO_EMPRESA"), {1});
                if (qEnvironmentVariableIsSet("QUARO_BENCH_TRACO") && conta && latencia == 0)
                    conexao.setStatementInterceptor([&conexao](const QByteArray& sql, int) {
                        std::printf("  [%llu] %s\n", (unsigned long long)conexao.roundTrips(), sql.left(100).constData());
                        return sql;
                    });
                antes = conexao.roundTrips();
                t.start();
                ed.AlteraRegistro(tela->Q_Parametros);
                conexao.setStatementInterceptor({});
                ed.removeEventFilter(&p);
                if (conta) {
                    medidas[latencia][1].ms.push_back(ms);
                    medidas[latencia][1].idas = idas;
                }
            }
            QApplication::processEvents();
            tela.reset();
            repoe();
            conexao.releaseReadTransaction();
            tela = std::make_unique<TF_Parametros_Materiais>();
            tela->show();
            QApplication::processEvents();
            TF_Parametros_Materiais_Detalhe& ed2 = *tela->detalhe();
            QTimer::singleShot(0, &ed2, [&] {
                QApplication::processEvents();
                for (const auto& [campo, valor] : kCompleto)
                    tela->Q_Parametros->fieldByName(QLatin1String(campo)).setValue(valor);
                conexao.releaseReadTransaction();
                registra(2, [&] { ed2.B_Grava->click(); });
                if (ed2.isVisible()) ed2.done(QDialog::Rejected);
            });
            tela->Q_Parametros->locate(QStringLiteral("CODIGO_EMPRESA"), {1});
            ed2.AlteraRegistro(tela->Q_Parametros);
            QApplication::processEvents();

            // The list's filter: its test run.
            {
                TF_FiltroGlobal f;
                f.setSQL_MAINTABLE(tela->SQL_INICIAL_Filtro);
                QTimer::singleShot(0, &f, [&] {
                    while (!f.isVisible()) QApplication::processEvents(QEventLoop::AllEvents, 5);
                    f.ui()->MemoWhere->setPlainText(QStringLiteral("CODIGO_EMPRESA >= 1"));
                    conexao.releaseReadTransaction();
                    registra(6, [&] { f.B_OK->click(); });
                    if (f.isVisible()) f.reject();
                });
                f.Filtro(*tela->Q_Parametros, false);
            }
            tela.reset();
            QApplication::processEvents();

            // A search dialog over the materials, then "Contendo".
            {
                TF_PesquisaGlobal5 d;
                QElapsedTimer t;
                quint64 antes = 0;
                auto runnerAnterior = quaro::lookup::setModalRunner([&](QDialog& janela) {
                    janela.show();
                    Pintura p;
                    d.DBGrid1->viewport()->installEventFilter(&p);
                    while (!p.pintou) QApplication::processEvents(QEventLoop::AllEvents, 5);
                    if (conta) {
                        medidas[latencia][3].ms.push_back(t.nsecsElapsed() / 1e6);
                        medidas[latencia][3].idas = int(conexao.roundTrips() - antes);
                    }
                    d.ComboBox1->setCurrentText(QStringLiteral("Descrição"));
                    d.ComboBox2->setCurrentText(QStringLiteral("Contendo"));
                    d.RadioMaiuscula->setChecked(true);
                    d.Word_Search->setText(QStringLiteral("rolamento"));
                    conexao.releaseReadTransaction();
                    registra(4, [&] {
                        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                        QApplication::sendEvent(d.Word_Search, &enter);
                    });
                    janela.hide();
                    return int(QDialog::Rejected);
                });
                antes = conexao.roundTrips();
                t.start();
                d.Open(QStringLiteral("select codigo_material \"Código\", nome \"Descrição\" from quaro_mat.material "
                                      "order by codigo_material"),
                       1, 2, 2, pgWordSearch, QString());
                quaro::lookup::setModalRunner(std::move(runnerAnterior));
            }
            QApplication::processEvents();

            // The picker: family 1, then select all.
            {
                TF_PesquisaMaterialFamiliaGrupo p;
                p.show();
                p.Edit2->setText(QStringLiteral("1"));
                QApplication::processEvents();
                p.B_Localiza->click();
                QApplication::processEvents();
                conexao.releaseReadTransaction();
                registra(5, [&] { p.b_SelecionarTodos->click(); });
            }
            QApplication::processEvents();
        }
    }

    std::printf("parameters screen over a slow link: medians of %d runs per latency, the latencies alternating\n", vezes);
    std::printf("%-32s %6s", "action", "trips");
    for (int l : latencias) std::printf("   %3d ms RTT", l);
    std::printf("   at 40 ms with 1 trip\n");
    for (int a = 0; a < kAcoes; ++a) {
        std::printf("%-32s %6d", nomes[a], medidas[0][size_t(a)].idas);
        for (int l : latencias) std::printf("   %8.1f ms", mediana(medidas[l][size_t(a)].ms));
        std::printf("   %8.1f ms\n", mediana(medidas[0][size_t(a)].ms) + 40);
    }
    for (int l : latencias)
        for (int a = 0; a < kAcoes; ++a)
            if (medidas[l][size_t(a)].idas != medidas[0][size_t(a)].idas)
                std::printf("  note: %s made %d round trips at %d ms\n", nomes[a], medidas[l][size_t(a)].idas, l);
    std::printf("goal at 40 ms: editor painted and save done within 300 ms each: editor %.1f ms, save %.1f ms\n",
                mediana(medidas[40][1].ms), mediana(medidas[40][2].ms));
    quaro::ui::setDialogs(std::move(anterior));
    conexao.close();
    bench::run(outra, "drop table bench_enlace_original");
    PQfinish(outra);
    return 0;
}
