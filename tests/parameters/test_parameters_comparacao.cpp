// Comparing two companies' parameters, copying chosen settings from one to another, and carrying
// them between installations in a file: what the grid shows for each kind of setting, a copy that
// passes (history, jobs), one refused by a rule or by a foreign code (nothing written), the rights
// the database holds, files from another database, older, newer, damaged and hostile files, the
// comparison screen of the list and the host's command line.
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "parameters/U_Parametros_Materiais_Transferencia.h"
#include "editor_modal.h"
#include "parametros_ambiente.h"
#include "platform/db/DatabaseError.h"
#include "platform/i18n/LangDispatcher.h"
#include "scripteddialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

using namespace quaro::test;
using namespace quaro::test::parametros;
namespace tp = transferencia_parametros;

namespace {

int entradas(const Ambiente& a)
{
    return a.valor(QStringLiteral("select count(*) from quaro_mat.historico_parametro")).toInt();
}

// Everything of a company's record and lists, as text: what "nothing was written" compares.
QString retrato(const Ambiente& a, int empresa)
{
    return a.valor(QStringLiteral(
                       "select (select to_jsonb(p) - 'versao_registro' from quaro_mat.parametro_materiais p where p.codigo_empresa = %1)::text"
                       " || (select coalesce(jsonb_agg(x order by x.valor_inicial), '[]') from quaro_mat.parametro_cotacao_participante x"
                       "      join quaro_mat.parametro_materiais p using (id_parametro_materiais) where p.codigo_empresa = %1)::text"
                       " || (select coalesce(jsonb_agg(u order by u.usuario), '[]') from quaro_mat.parametro_materiais_usuario_cp u"
                       "      where u.codigo_empresa = %1)::text"
                       " || (select coalesce(jsonb_agg(s order by s.codigo_material), '[]') from quaro_mat.material_saida_codbarras s"
                       "      where s.codigo_empresa = %1)::text"
                       " || (select count(*) from quaro.job)::text")
                       .arg(empresa))
        .toString();
}

// The catalogue of the editor's captions, as the screens build it.
struct Catalogo {
    TF_Parametros_Materiais tela;
    TCatalogoHistorico catalogo{tela.detalhe(), TCatalogoHistorico::colunasGravadas()};
};

const tp::Item* item(const QList<tp::Item>& itens, const QString& tabela, const QString& coluna, const QString& linha = {})
{
    for (const tp::Item& i : itens)
        if (i.tabela == tabela && i.coluna == coluna && i.linha == linha) return &i;
    return nullptr;
}

QStringList diferencas(const QList<tp::Item>& itens)
{
    QStringList out;
    for (const tp::Item& i : itens)
        if (!i.igual) out << (i.coluna.isEmpty() ? i.tabela + QLatin1Char('#') + i.linha : i.coluna);
    return out;
}

QSet<QString> escolhas(std::initializer_list<const char*> colunas)
{
    QSet<QString> out;
    for (const char* c : colunas) {
        const QString s = QString::fromLatin1(c);
        out.insert(s.contains(QLatin1Char('|')) ? s : TCatalogoHistorico::chave(tp::TabelaRegistro, s));
    }
    return out;
}

QByteArray exporta(int empresa)
{
    Catalogo c;
    const QMap<QString, tp::Conjunto> lidos = tp::Le({empresa});
    return tp::ParaArquivo(lidos.value(QString::number(empresa)), c.catalogo);
}

// A file's JSON with one setting's value replaced.
QByteArray comValor(const QByteArray& arquivo, const QString& coluna, const QJsonValue& valor)
{
    QJsonObject raiz = QJsonDocument::fromJson(arquivo).object();
    QJsonArray configuracoes = raiz.value(QLatin1String("configuracoes")).toArray();
    for (int i = 0; i < configuracoes.size(); ++i) {
        QJsonObject o = configuracoes.at(i).toObject();
        if (o.value(QLatin1String("coluna")).toString() != coluna) continue;
        o.insert(QStringLiteral("valor"), valor);
        o.remove(QStringLiteral("codigo"));
        configuracoes.replace(i, o);
    }
    raiz.insert(QStringLiteral("configuracoes"), configuracoes);
    return QJsonDocument(raiz).toJson();
}

} // namespace

class TestParametersComparacao : public QObject {
    Q_OBJECT

private slots:
    // ---- comparing ------------------------------------------------------------------------------

    void registrosIguaisNaoMostramDiferenca()
    {
        Ambiente a;
        Catalogo c;
        // The same record read back from its own file: every setting and list row compares equal.
        const tp::Conjunto arquivo = tp::LeArquivo(exporta(1), c.catalogo);
        tp::Conjunto banco = tp::Le({1}).value(QStringLiteral("1"));
        const QList<tp::Item> itens = tp::Compara(arquivo, banco, c.catalogo, c.tela.detalhe());
        QVERIFY(itens.size() > 150);
        QCOMPARE(diferencas(itens).join(QLatin1Char(',')), QString());
    }

    void cadaTipoDeConfiguracaoDifereUmaVez()
    {
        Ambiente a;
        Catalogo c;
        const tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        tp::Conjunto destino = origem;
        destino.registro[QStringLiteral("ISENTA_IPI")] = QStringLiteral("1");                 // flag
        destino.registro[QStringLiteral("TAMANHO_MAXIMO_ANEXO")] = QStringLiteral("25");      // number
        destino.registro[QStringLiteral("REQUISICAO_SAIDA")] = QStringLiteral("11");          // code with description
        destino.registro[QStringLiteral("HR_EXECUCAO_RESERVA")] = QStringLiteral("0.3541666666666667");   // time of day
        destino.registro[QStringLiteral("EMPENHO_OBJETO_COMPRA_DIRETA")] = QStringLiteral("I");           // radio
        destino.listas[tp::ListaUsuarios].insert(QStringLiteral("bruno_lima"), QJsonObject{{QStringLiteral("usuario"), QStringLiteral("bruno_lima")}});
        const QList<tp::Item> itens = tp::Compara(origem, destino, c.catalogo, c.tela.detalhe());
        QCOMPARE(diferencas(itens), (QStringList{QStringLiteral("ISENTA_IPI"), QStringLiteral("REQUISICAO_SAIDA"),
                                                 QStringLiteral("EMPENHO_OBJETO_COMPRA_DIRETA"), QStringLiteral("TAMANHO_MAXIMO_ANEXO"),
                                                 QStringLiteral("HR_EXECUCAO_RESERVA"),
                                                 tp::ListaUsuarios + QStringLiteral("#bruno_lima")}));
        const auto mostra = [&](const char* coluna) {
            const tp::Item* i = item(itens, tp::TabelaRegistro, QString::fromLatin1(coluna));
            return i ? i->legenda + QLatin1Char('|') + i->origem + QLatin1Char('|') + i->destino : QString();
        };
        QCOMPARE(mostra("ISENTA_IPI"), QStringLiteral("Isenta IPI|Desmarcado|Marcado"));
        QCOMPARE(mostra("TAMANHO_MAXIMO_ANEXO"), QStringLiteral("Tamanho Máximo Anexo(Mega)|10|25"));
        QCOMPARE(mostra("REQUISICAO_SAIDA"), QStringLiteral("Requisição|10 - Requisição de Material|11 - Aplicação Direta"));
        QCOMPARE(mostra("EMPENHO_OBJETO_COMPRA_DIRETA"), QStringLiteral("Distribuição Financeira|Única|Por Item"));
        QVERIFY2(mostra("HR_EXECUCAO_RESERVA").endsWith(QLatin1String("|08:30")), qPrintable(mostra("HR_EXECUCAO_RESERVA")));
        const tp::Item* usuario = item(itens, tp::ListaUsuarios, {}, QStringLiteral("bruno_lima"));
        QVERIFY(usuario);
        QCOMPARE(usuario->origem, QString());
        QCOMPARE(usuario->destino, QStringLiteral("bruno_lima"));
        QCOMPARE(usuario->escolha, tp::ListaUsuarios + QLatin1Char('|'));
        // grouped by the editor's pages
        QCOMPARE(item(itens, tp::TabelaRegistro, QStringLiteral("TAMANHO_MAXIMO_ANEXO"))->paginas.first(), QStringLiteral("Compras"));
        QCOMPARE(usuario->paginas, (QStringList{QStringLiteral("Compras"), QStringLiteral("Usuários")}));
    }

    // ---- copying --------------------------------------------------------------------------------

    void copiaQuePassaGravaUmaEntradaDoUsuario()
    {
        Ambiente a;
        Catalogo c;
        const int antes = entradas(a);
        const tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        const tp::Resultado r = tp::Copia(origem, 3, escolhas({"TAMANHO_MAXIMO_ANEXO", "ISENTA_IPI", "REQUISICAO_SAIDA",
                                                                "DESCONTO_AUTOMATICO_CUSTO", "PERCENTUAL_DESCONTO_CUSTO",
                                                                "PARAMETRO_COTACAO_PARTICIPANTE|"}),
                                          c.catalogo);
        QVERIFY2(r.gravado, qPrintable(r.mensagem()));
        QCOMPARE(registro(a, 3, "tamanho_maximo_anexo"), QStringLiteral("10"));
        QCOMPARE(registro(a, 3, "percentual_desconto_custo"), QStringLiteral("3.65"));
        QCOMPARE(registro(a, 3, "desconto_automatico_custo"), QStringLiteral("1"));
        QCOMPARE(a.valor("select string_agg(valor_inicial || '-' || valor_final || ':' || quantidade_participante, ' ' order by valor_inicial)"
                         " from quaro_mat.parametro_cotacao_participante where id_parametro_materiais = 2")
                     .toString(),
                 QStringLiteral("1.00-10000.00:2 10000.01-100000.00:3 100000.01-999999999.00:5"));
        QCOMPARE(entradas(a), antes + 1);
        QCOMPARE(a.valor("select usuario || '/' || codigo_empresa from quaro_mat.historico_parametro order by id_historico desc limit 1")
                     .toString(),
                 QStringLiteral("quaro_admin/3"));
        // a setting not chosen stays the target's own
        QCOMPARE(registro(a, 3, "porta_impressao_etiquetas"), QStringLiteral("COM1"));
    }

    void copiaRecusadaPorUmaRegraNaoGravaNadaENomeiaAConfiguracao()
    {
        Ambiente a;
        Catalogo c;
        const QString antes = retrato(a, 3);
        const int historico = entradas(a);
        tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        origem.registro[QStringLiteral("TAMANHO_MAXIMO_ANEXO")] = QStringLiteral("150");
        const tp::Resultado r = tp::Copia(origem, 3, escolhas({"TAMANHO_MAXIMO_ANEXO", "ISENTA_IPI"}), c.catalogo,
                                          {false, c.tela.detalhe()});
        QVERIFY(!r.gravado && !r.aprovado);
        QCOMPARE(r.regra, 36);
        QCOMPARE(r.recusa, QStringLiteral("Tamanho do anexo não pode ser maior que 100 Mb!"));
        QCOMPARE(r.legendaRecusa, QStringLiteral("Tamanho Máximo Anexo(Mega)"));
        QCOMPARE(retrato(a, 3), antes);
        QCOMPARE(entradas(a), historico);
    }

    void codigoDeOutraEmpresaEhApontadoENadaEhGravado()
    {
        Ambiente a;
        Catalogo c;
        const QString antes = retrato(a, 3);
        const tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        // the DIFAL account 2105 and the reception warehouse 1 belong to company 1
        const tp::Resultado r = tp::Copia(origem, 3,
                                          escolhas({"GERAR_TITULO_PAGAR_DIFAL", "CODIGO_FORNECEDOR_DIFAL", "CONTA_CONTABIL_DIFAL",
                                                    "UTILIZA_NORMATIVA_BRC", "ALMOXARIFADO_RECEP_MATERIAL", "ISENTA_IPI"}),
                                          c.catalogo);
        QVERIFY(!r.gravado);
        QStringList pendentes;
        for (const tp::Pendencia& p : r.pendencias) pendentes << p.legenda + QLatin1Char('=') + p.codigo + QLatin1Char(':') + p.motivo;
        pendentes.sort();
        QCOMPARE(pendentes, (QStringList{QStringLiteral("Almoxarifado Recepção=1:pertence a outra empresa"),
                                         QStringLiteral("Conta Contábil (DIFAL)=1102:pertence a outra empresa")}));
        QCOMPARE(retrato(a, 3), antes);
    }

    void copiaLevaOsJobsJunto()
    {
        Ambiente a;
        Catalogo c;
        a.executaComoAplicacao("update quaro_mat.parametro_materiais set envia_notif_prazo_entrega = 1,"
                               " hr_execucao_prazo_entrega = '07:30', id_auto_texto_prazo_entrega = 1 where codigo_empresa = 1");
        const tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        const tp::Resultado r = tp::Copia(
            origem, 3, escolhas({"ENVIA_NOTIF_PRAZO_ENTREGA", "HR_EXECUCAO_PRAZO_ENTREGA", "ID_AUTO_TEXTO_PRAZO_ENTREGA"}), c.catalogo);
        QVERIFY2(r.gravado, qPrintable(r.mensagem()));
        const QString job = registro(a, 3, "numero_job_prazo_entrega");
        QVERIFY(!job.isEmpty());
        QCOMPARE(parametros::job(a, job, "what"), TParametros_Materiais_Dados::CorpoJobPrazoEntrega(3));
        QCOMPARE(parametros::job(a, job, "log_user"), QStringLiteral("quaro_admin"));

        // and switched off again, the job goes
        tp::Conjunto desliga = origem;
        desliga.registro[QStringLiteral("ENVIA_NOTIF_PRAZO_ENTREGA")] = QStringLiteral("0");
        QVERIFY(tp::Copia(desliga, 3, escolhas({"ENVIA_NOTIF_PRAZO_ENTREGA"}), c.catalogo).gravado);
        QCOMPARE(a.valor("select count(*) from quaro.job where job = " + job).toInt(), 0);
        QCOMPARE(registro(a, 3, "hr_execucao_prazo_entrega"), QString());
    }

    void somenteConfereNaoGrava()
    {
        Ambiente a;
        Catalogo c;
        const QString antes = retrato(a, 3);
        const tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        const tp::Resultado r = tp::Copia(origem, 3, tp::TodasAsEscolhas(origem) - escolhas({"GERAR_TITULO_PAGAR_DIFAL",
                                              "CONTA_CONTABIL_DIFAL", "CODIGO_CONTA_CONTABIL_TIT", "ALMOXARIFADO_RECEP_MATERIAL",
                                              "UTILIZA_NORMATIVA_BRC", "USUARIO_SOLICITACAO_AUTOMATICA"}),
                                          c.catalogo, {true, nullptr});
        QVERIFY2(r.aprovado, qPrintable(r.mensagem()));
        QVERIFY(!r.gravado);
        QCOMPARE(retrato(a, 3), antes);
    }

    void copiaParaEmpresaSemRegistroCriaORegistro()
    {
        Ambiente a;
        Catalogo c;
        const tp::Conjunto origem = tp::Le({3}).value(QStringLiteral("3"));
        const tp::Resultado r = tp::Copia(origem, 4, tp::TodasAsEscolhas(origem) - escolhas({"USUARIO_SOLICITACAO_AUTOMATICA"}), c.catalogo);
        QVERIFY2(r.gravado, qPrintable(r.mensagem()));
        QCOMPARE(registro(a, 4, "porta_impressao_etiquetas"), QStringLiteral("COM1"));
        QCOMPARE(registro(a, 4, "empenho_objeto_compra_direta"), QStringLiteral("I"));
        QCOMPARE(a.valor("select count(*) from quaro_mat.parametro_cotacao_participante x join quaro_mat.parametro_materiais p"
                         " using (id_parametro_materiais) where p.codigo_empresa = 4").toInt(), 1);
    }

    // ---- rights ---------------------------------------------------------------------------------

    void semDireitoDeAlterarOBancoRecusa()
    {
        // diego_ferreira may not change the screen's records: the database refuses the copy.
        Ambiente a(QStringLiteral("diego_ferreira"));
        Catalogo c;
        const QString antes = retrato(a, 3);
        const tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        try {
            tp::Copia(origem, 3, escolhas({"ISENTA_IPI"}), c.catalogo);
            QFAIL("the database let a read-only login copy");
        } catch (const quaro::db::DatabaseError& e) {
            QCOMPARE(e.sqlState(), QStringLiteral("42501"));
        }
        QCOMPARE(retrato(a, 3), antes);
    }

    void empresaQueOUsuarioNaoVe()
    {
        // bruno_lima sees only company 3: the copy says so before writing, and the database
        // refuses the same write made by hand.
        Ambiente a(QStringLiteral("bruno_lima"));
        Catalogo c;
        const QString antes = retrato(a, 1);
        const tp::Conjunto origem = tp::Le({3}).value(QStringLiteral("3"));
        QVERIFY(!origem.registro.isEmpty());
        const tp::Resultado r = tp::Copia(origem, 1, escolhas({"ISENTA_IPI"}), c.catalogo);
        QVERIFY(!r.gravado);
        QCOMPARE(r.pendencias.size(), 1);
        QCOMPARE(r.pendencias.first().motivo, QStringLiteral("é uma empresa que o usuário não pode ver"));
        auto bruno = a.db.connect(QStringLiteral("bruno_lima"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 exec(bruno.get(), "update quaro_mat.parametro_materiais set isenta_ipi = 1 where codigo_empresa = 1"));
        QCOMPARE(retrato(a, 1), antes);
    }

    // ---- files ----------------------------------------------------------------------------------

    void exportaEImportaEntreDoisBancos()
    {
        QByteArray arquivo;
        QString esperado;
        {
            Ambiente origem;
            origem.executaComoAplicacao("update quaro_mat.parametro_materiais set tamanho_maximo_anexo = 42, isenta_ipi = 1,"
                                        " empenho_objeto_compra_direta = 'I' where codigo_empresa = 3");
            arquivo = exporta(3);
            esperado = retrato(origem, 3);
        }
        // the secret never travels
        QVERIFY(!arquivo.contains("SENHA_INVOICECARE"));
        const QJsonObject raiz = QJsonDocument::fromJson(arquivo).object();
        QCOMPARE(raiz.value(QLatin1String("versao")).toInt(), tp::VersaoArquivo);
        QCOMPARE(raiz.value(QLatin1String("usuario")).toString(), QStringLiteral("quaro_admin"));
        QCOMPARE(raiz.value(QLatin1String("empresa")).toObject().value(QLatin1String("codigo")).toInt(), 3);
        Ambiente destino;
        Catalogo c;
        const tp::Conjunto lido = tp::LeArquivo(arquivo, c.catalogo);
        const tp::Resultado r = tp::Copia(lido, 3, tp::TodasAsEscolhas(lido), c.catalogo);
        QVERIFY2(r.gravado, qPrintable(r.mensagem()));
        QCOMPARE(registro(destino, 3, "tamanho_maximo_anexo"), QStringLiteral("42"));
        // the same record, the same lists (the record's key and version are the installation's own)
        QCOMPARE(retrato(destino, 3), esperado);
        const tp::Conjunto depois = tp::Le({3}).value(QStringLiteral("3"));
        QCOMPARE(diferencas(tp::Compara(lido, depois, c.catalogo)), QStringList());
    }

    void arquivoEditadoComValorRuimEhRecusadoPelaMesmaRegra()
    {
        Ambiente a;
        Catalogo c;
        const QByteArray arquivo = comValor(exporta(1), QStringLiteral("DIAS_REQUISICAO"), 0);
        const QString antes = retrato(a, 3);
        const tp::Conjunto lido = tp::LeArquivo(arquivo, c.catalogo);
        const tp::Resultado r =
            tp::Copia(lido, 3, escolhas({"CANCELAR_REQUISICAO_AUTOMATIC", "DIAS_REQUISICAO"}), c.catalogo, {false, c.tela.detalhe()});
        QCOMPARE(r.regra, 16);
        QCOMPARE(r.recusa, QStringLiteral("Informe os dados corretamente ! Informe o campo \"Dias\" maior que zero \"0\" !"));
        QVERIFY(r.legendaRecusa.startsWith(QLatin1String("Cancelar Requisições Pendentes após")));
        QCOMPARE(retrato(a, 3), antes);
    }

    void versaoAntigaEhAtualizada()
    {
        Ambiente a;
        Catalogo c;
        const QByteArray v1 = R"({"formato": "quaro.parametros_suprimentos", "versao": 1, "empresa": 9,
                                  "parametros": {"TAMANHO_MAXIMO_ANEXO": 33, "porta_impressao_etiquetas": "LPT2",
                                                 "REQUISICAO_SAIDA": 11}})";
        const tp::Conjunto lido = tp::LeArquivo(v1, c.catalogo);
        QVERIFY(tp::Copia(lido, 3, tp::TodasAsEscolhas(lido), c.catalogo).gravado);
        QCOMPARE(registro(a, 3, "tamanho_maximo_anexo"), QStringLiteral("33"));
        QCOMPARE(registro(a, 3, "porta_impressao_etiquetas"), QStringLiteral("LPT2"));
        QCOMPARE(registro(a, 3, "requisicao_saida"), QStringLiteral("11"));
    }

    void arquivosRuinsSaoRecusadosSemGravar_data()
    {
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QString>("mensagem");
        const QByteArray bom = R"({"formato": "quaro.parametros_suprimentos", "versao": 2, "configuracoes": [)"
                               R"({"tabela": "PARAMETRO_MATERIAIS", "coluna": "TAMANHO_MAXIMO_ANEXO", "valor": 20}]})";
        QTest::newRow("truncado") << bom.left(bom.size() - 9) << QStringLiteral("incompleto ou danificado");
        QTest::newRow("nao JSON") << QByteArray("PORTA_IMPRESSAO_ETIQUETAS=LPT1\n") << QStringLiteral("não é um arquivo JSON válido");
        QTest::newRow("vazio") << QByteArray("  \n") << QStringLiteral("está vazio");
        QTest::newRow("outro formato") << QByteArray(R"({"versao": 2, "configuracoes": []})")
                                       << QStringLiteral("não é um arquivo de parâmetros");
        QTest::newRow("versao nova") << QByteArray(bom).replace("\"versao\": 2", "\"versao\": 3")
                                     << QStringLiteral("formato 3, mais novo que o deste módulo (até 2)");
        QTest::newRow("grande demais") << QByteArray(tp::TamanhoMaximoArquivo + 10, ' ') << QStringLiteral("grande demais");
        QTest::newRow("coluna desconhecida")
            << QByteArray(bom).replace("TAMANHO_MAXIMO_ANEXO", "TAMANHO_MAXIMO_ANEXO = 1; DROP TABLE x; --")
            << QStringLiteral("configuração desconhecida");
        QTest::newRow("chave do registro") << QByteArray(bom).replace("TAMANHO_MAXIMO_ANEXO", "ID_PARAMETRO_MATERIAIS")
                                           << QStringLiteral("configuração desconhecida");
        QTest::newRow("senha") << QByteArray(bom).replace("TAMANHO_MAXIMO_ANEXO\", \"valor\": 20", "SENHA_INVOICECARE\", \"valor\": \"x\"")
                               << QStringLiteral("configuração desconhecida");
        QTest::newRow("tabela estranha") << QByteArray(bom).replace("PARAMETRO_MATERIAIS", "pg_authid")
                                         << QStringLiteral("tabela desconhecida");
        QTest::newRow("tipo errado") << QByteArray(bom).replace("\"valor\": 20", "\"valor\": \"20; drop\"")
                                     << QStringLiteral("não é um número válido");
        QTest::newRow("numero enorme") << QByteArray(bom).replace("\"valor\": 20", "\"valor\": 1e300")
                                       << QStringLiteral("não é um número válido");
        QTest::newRow("texto enorme")
            << QByteArray(bom).replace("TAMANHO_MAXIMO_ANEXO\", \"valor\": 20",
                                       "LINK_COTACAO_WEB\", \"valor\": \"" + QByteArray(5000, 'x') + "\"")
            << QStringLiteral("passa de 4000 caracteres");
        QTest::newRow("repetida") << QByteArray(bom).replace("]}", R"(, {"tabela": "PARAMETRO_MATERIAIS", "coluna": "TAMANHO_MAXIMO_ANEXO", "valor": 5}]})")
                                  << QStringLiteral("mais de uma vez");
        QTest::newRow("aninhado") << QByteArray("{\"formato\": \"quaro.parametros_suprimentos\", \"versao\": 2, \"x\": ")
                                             + QByteArray(5000, '[') + QByteArray(5000, ']') + "}"
                                  << QStringLiteral("JSON");
        QTest::newRow("faixas sobrepostas")
            << QByteArray(bom).replace("]}", R"(], "listas": {"participantes": [{"valor_inicial": 1, "valor_final": 100, "quantidade_participante": 2},)"
                                             R"({"valor_inicial": 50, "valor_final": 200, "quantidade_participante": 3}]}})")
            << QStringLiteral("se sobrepõem");
        QTest::newRow("lista sem objeto") << QByteArray(bom).replace("]}", R"(], "listas": {"usuarios": ["ana_souza"]}})")
                                          << QStringLiteral("não é um objeto");
    }

    void arquivosRuinsSaoRecusadosSemGravar()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(QString, mensagem);
        Ambiente a;
        Catalogo c;
        const QString antes = retrato(a, 3);
        try {
            tp::LeArquivo(arquivo, c.catalogo);
            QFAIL("the file was read");
        } catch (const tp::ErroArquivo& e) {
            QVERIFY2(e.texto().contains(mensagem), qPrintable(e.texto()));
        }
        QCOMPARE(retrato(a, 3), antes);
    }

    void usuarioEMaterialQueODestinoNaoTem()
    {
        Ambiente a;
        Catalogo c;
        const QByteArray arquivo = R"({"formato": "quaro.parametros_suprimentos", "versao": 2, "configuracoes": [],
            "listas": {"usuarios": [{"usuario": "ninguem_aqui"}], "materiais_codigo_barras": [{"codigo_material": 999999, "tipo_codigo_barra": 0}]}})";
        const QString antes = retrato(a, 3);
        const tp::Conjunto lido = tp::LeArquivo(arquivo, c.catalogo);
        const tp::Resultado r = tp::Copia(lido, 3, tp::TodasAsEscolhas(lido), c.catalogo);
        QVERIFY(!r.gravado);
        QStringList codigos;
        for (const tp::Pendencia& p : r.pendencias) codigos << p.codigo;
        codigos.sort();
        QCOMPARE(codigos, (QStringList{QStringLiteral("999999"), QStringLiteral("ninguem_aqui")}));
        QCOMPARE(retrato(a, 3), antes);
    }
};

QTEST_MAIN(TestParametersComparacao)
#include "test_parameters_comparacao.moc"
