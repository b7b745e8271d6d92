// The parameter record through its dataset: the read statement, the write statements, the
// defaults of a new record, the delete check and the three server jobs kept in step on save.
#include "parameters/U_Parametros_Materiais_Dados.h"
#include "parametros_ambiente.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/Guard.h"
#include "scripteddialogs.h"

#include <QtTest>
#include <atomic>
#include <functional>
#include <chrono>
#include <thread>

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;

namespace {

// Returns a reference to the query the module itself holds, so it is valid only while `d` lives.
// Callers use it for reading or inserting; to change a record they go through editaEmpresa, which
// also places the cursor.
Query& abre(TParametros_Materiais_Dados& d)
{
    d.Q_Parametros->open();
    return *d.Q_Parametros;
}

// Puts the record of a company into edit state.
Query& editaEmpresa(TParametros_Materiais_Dados& d, int empresa)
{
    // Each call on the same module hands back the same Query, only moved to another company. A
    // reference kept from an earlier call therefore moves too: after editaEmpresa(d, 3), a `q`
    // obtained for company 1 also stands on company 3.
    Query& q = *d.Q_Parametros;
    if (!q.active()) q.open();
    // Throws instead of using QVERIFY, because that macro leaves the function with a plain return
    // and this one has to return a reference. The exception ends the test before edit() can act on
    // the wrong record.
    if (!q.locate(QStringLiteral("CODIGO_EMPRESA"), {empresa})) throw std::runtime_error("empresa sem registro");
    q.edit();
    return q;
}

// Job bodies are compared with this text character by character, and the 3 in it is the company
// code, so tests that save a record and compare with it have to work on company 3.
const QString kCorpoPrazo3 = QStringLiteral(
    "begin perform quaro.set_nls_parameters(); perform quaro_mat.pkg_ordem_compra_notificar_prazo_oc(3); end;");

// Runs `nossa` on the module's connection while another session has run `sqlOutra` in an open
// transaction; the other session commits as soon as ours waits for one of its locks. Returns
// whether ours was seen waiting (so the two really met).
bool emConcorrencia(Ambiente& a, const char* sqlOutra, const std::function<void()>& nossa)
{
    // `sqlOutra` must take a lock that `nossa` will need. If the two never meet, the helper still
    // ends, but only after the polling below has run out, and returns false.
    PgConnPtr outra = a.db.connect(QStringLiteral("ana_souza"));   // another user of the screen
    exec(outra.get(), "begin");
    // The other session holds its locks before the thread starts and before `nossa` runs, so ours
    // is certain to come second.
    exec(outra.get(), QString::fromUtf8(sqlOutra));
    // Read before `nossa` starts: from then on the module's connection is busy on this thread, and
    // a libpq connection must not be used by two threads at once.
    const int nossoPid = PQbackendPID(a.conexao->handle());
    std::atomic<bool> viuEspera{false};
    std::thread sessao([&] {
        // Polling needs a third session. Ours is blocked, and inside an open transaction, as in
        // `outra`, PostgreSQL keeps showing the first snapshot it took of pg_stat_activity, so the
        // wait would never appear.
        PgConnPtr observador = a.db.connect();
        // At most 3000 rounds with a 10 ms pause, so about 30 seconds plus the time of the
        // queries, before giving up.
        for (int i = 0; i < 3000 && !viuEspera; ++i) {
            // Counts 1 only when our own backend waits for a heavyweight lock, such as a row or a
            // transaction; other sessions and other kinds of wait do not match.
            viuEspera = scalar(observador.get(), QStringLiteral("select count(*) from pg_stat_activity where pid = %1 "
                                                                "and wait_event_type = 'Lock'")
                                                     .arg(nossoPid))
                            .toInt() == 1;
            if (!viuEspera) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Commits whether or not the wait was seen. Without that, `nossa` could stay blocked on
        // the lock and the join below would never be reached.
        exec(outra.get(), "commit");
    });
    try {
        nossa();
    } catch (...) {
        // The thread has to be joined before the exception travels on: destroying a std::thread
        // that is still joinable calls std::terminate and would end the whole test program. If
        // `nossa` failed before waiting for a lock, this join lasts until the polling runs out.
        sessao.join();
        throw;
    }
    // After the join nothing else touches `outra` or the flag, so the flag is final and the
    // connection can be released.
    sessao.join();
    return viuEspera;
}

} // namespace

// Qt Test runs the private slots one by one; a slot ending in _data supplies the rows for the slot
// of the same name. The class has no fields: each test builds its own Ambiente and then its own
// module, in that order, so the module is destroyed first. Tests can thus drop sequences, delete
// records or plant jobs without preparing anything for the next one.
class TestParametrosDados : public QObject {
    Q_OBJECT
private slots:
    // ---- read statement ----------------------------------------------------------------

    void leituraListaEmpresasComDescricoesEPadroes()
    {
        Ambiente a;
        TParametros_Materiais_Dados d;
        Query& q = abre(d);
        // The starting data has parameter records for companies 1 and 3 only. Other tests build on
        // this, for example by inserting company 2.
        QCOMPARE(q.recordCount(), 2);
        QCOMPARE(q.fieldCount(), 155 + 78 + 1);   // columns but the secret one, descriptions, the record's version
        // The secret column must be absent from the dataset altogether; a field that is merely
        // hidden or empty would fail here.
        QVERIFY(!q.findField("SENHA_INVOICECARE"));
        q.first();
        QCOMPARE(q.fieldByName("CODIGO_EMPRESA").asInteger(), 1);
        QCOMPARE(q.fieldByName("RAZAO_SOCIAL").asString(), QStringLiteral("Metalúrgica Vale do Aço Ltda"));
        QVERIFY(!q.fieldByName("DESCRICAO_REQUISICAO").asString().isEmpty());
        QCOMPARE(q.fieldByName("CODIGO_ESPECIE").asString(), QStringLiteral("DP"));
        QCOMPARE(q.fieldByName("CODIGO_CONTA_CONTABIL_DIFAL").asInteger(), 2105);
        // Display texts use the decimal comma, so 3.65 has to show as 3,65. The checks after these
        // two compare the format itself, not a formatted value.
        QCOMPARE(q.fieldByName("PERCENTUAL_DESCONTO_CUSTO").displayText(), QStringLiteral("3,65"));
        QCOMPARE(q.fieldByName("ESTOQUE_SEGURANCA").displayText(), QStringLiteral("1,25"));
        QCOMPARE(q.fieldByName("PERC_TOLERANCIA_PRAZO_PAGTO").displayFormat(), QStringLiteral(",0.0"));
        QCOMPARE(q.fieldByName("DIAS_TOLERANCIA_PRAZO_PAGTO").displayFormat(), QStringLiteral("#0"));
        QCOMPARE(q.fieldByName("PROXIMA_EXEC_JOB_RESERVA").displayFormat(), QStringLiteral("DD/MM/YYYY HH:NN:SS"));
        QCOMPARE(q.fieldByName("PERC_TOLERANCIA_PRAZO_PAGTO").dataType(), quaro::db::DataType::Float);

        // Company 3 keeps its DIFAL columns empty in the table: they arrive as their defaults.
        q.next();
        // Reading 1 first and 3 next also fixes the order in which the statement delivers the
        // companies.
        QCOMPARE(q.fieldByName("CODIGO_EMPRESA").asInteger(), 3);
        // Proves the column is null in the table, so the text found next can only have been
        // supplied while reading, not stored earlier.
        QVERIFY(a.valor("select prefixo_documento_difal from quaro_mat.parametro_materiais where codigo_empresa = 3").isNull());
        QCOMPARE(q.fieldByName("PREFIXO_DOCUMENTO_DIFAL").asString(), QStringLiteral("DIFAL NF:"));
        QCOMPARE(q.fieldByName("DIA_VENCIMENTO_DIFAL").asFloat(), 10.0);
        QCOMPARE(q.fieldByName("FATO_GERADOR_VENCIMENTO_DIFAL").asString(), QStringLiteral("C"));
        QCOMPARE(q.fieldByName("VENCIMENTO_PROXIMO_MES_DIFAL").asFloat(), 1.0);
        QCOMPARE(q.fieldByName("BUSCA_TIPO_IMPOSTO_DIFAL").asString(), QStringLiteral("N"));
        QCOMPARE(q.fieldByName("FORMATO_CONDICAO_PAGAMENTO").asFloat(), 0.0);
        // Checked apart from the value, so the test does not depend on what asFloat() gives for a
        // null field.
        QVERIFY(!q.fieldByName("FORMATO_CONDICAO_PAGAMENTO").isNull());
    }

    void leituraMostraSoEmpresasPermitidas_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QList<int>>("empresas");
        QTest::newRow("sem restrição") << QString() << QList<int>{1, 3};
        QTest::newRow("só a empresa 3") << QStringLiteral("bruno_lima") << QList<int>{3};
        // This user may see companies 1 and 2, but company 2 has no parameter record, so only 1 is
        // expected.
        QTest::newRow("empresas 1 e 2") << QStringLiteral("carla_mendes") << QList<int>{1};
    }
    void leituraMostraSoEmpresasPermitidas()
    {
        QFETCH(QString, usuario);
        QFETCH(QList<int>, empresas);
        // The user is chosen when the environment is built, before the module opens its query,
        // because the companies are already filtered in what the query reads.
        Ambiente a(usuario);
        TParametros_Materiais_Dados d;
        Query& q = abre(d);
        QList<int> lidas;
        for (q.first(); !q.eof(); q.next()) lidas << int(q.fieldByName("CODIGO_EMPRESA").asInteger());
        // Comparing the whole list catches a company too many, one missing and a changed order
        // alike.
        QCOMPARE(lidas, empresas);
    }

    void codigoInexistenteDeixaDescricaoVazia()
    {
        Ambiente a;
        a.executa("update quaro_mat.parametro_materiais set requisicao_saida = 999, id_auto_texto_cotacao = 999 "
                  "where codigo_empresa = 1");
        // Makes sure that 999 names no movement type, whatever the starting data holds.
        a.executa("delete from quaro_mat.tipo_movimentacao where codigo_tipo_movimentacao = 999");
        TParametros_Materiais_Dados d;
        Query& q = abre(d);
        // The record must still be found. If the read statement joined a description table
        // strictly, a code without a match would drop the whole company and this locate would
        // fail.
        QVERIFY(q.locate("CODIGO_EMPRESA", {1}));
        QCOMPARE(q.fieldByName("REQUISICAO_SAIDA").asInteger(), 999);
        // Only the description is lost: the code 999 itself stays readable, and the descriptions
        // of the other codes are still filled, as the last check of this test shows.
        QVERIFY(q.fieldByName("DESCRICAO_REQUISICAO").isNull());
        QVERIFY(q.fieldByName("DESC_AUTO_TEXTO_COTACAO").isNull());
        QVERIFY(!q.fieldByName("DESCRICAO_APLICACAO").isNull());
    }

    // ---- write statements ------------------------------------------------------------------

    void alteracaoGravaSoOQueMudou()
    {
        Ambiente a;
        // (the record's version is the database's, and changes with every save)
        const QString antes = a.valor("select (to_jsonb(p) - 'versao_registro')::text from quaro_mat.parametro_materiais p "
                                      "where codigo_empresa = 1").toString();
        TParametros_Materiais_Dados d;
        Query& q = editaEmpresa(d, 1);
        q.fieldByName("TAMANHO_MAXIMO_ANEXO").setAsFloat(42);
        // A description belongs to another table. Setting it must neither reach the update
        // statement nor make the save fail.
        q.fieldByName("DESCRICAO_REQUISICAO").setAsString(QStringLiteral("não é gravada"));
        grava(q);
        const QString depois = a.valor("select (to_jsonb(p) - 'versao_registro')::text from quaro_mat.parametro_materiais p "
                                       "where codigo_empresa = 1").toString();
        // Needed beside the next check: if the starting value were not 10, the replace there would
        // change nothing, and a save that wrote nothing would pass unnoticed.
        QVERIFY(antes != depois);
        // The whole row is compared as text, with 10 turned into 42 in the old one. Any other
        // column the save touched would show up as a difference. The starting data must therefore
        // hold 10 in this column.
        QCOMPARE(depois, QString(antes).replace(QStringLiteral("\"tamanho_maximo_anexo\": 10"),
                                                QStringLiteral("\"tamanho_maximo_anexo\": 42")));
    }

    void exclusaoRemoveORegistro()
    {
        Ambiente a;
        TParametros_Materiais_Dados d;
        Query& q = abre(d);
        QVERIFY(q.locate("CODIGO_EMPRESA", {3}));
        // Refusal is signalled by an exception, so simply returning means the record may be
        // deleted. The test calls the check itself, ahead of deleteRecord().
        d.VerificaExclusao(q);   // no purchase users: allowed
        quaro::db::TransactionGuard t(*q.connection());
        q.deleteRecord();
        // The deletion is applied inside the transaction, and commitUpdates() follows only after
        // the database commit, so the dataset settles its pending change once the deletion is
        // really stored.
        q.applyUpdates();
        t.commit();
        q.commitUpdates();
        QCOMPARE(a.valor("select count(*) from quaro_mat.parametro_materiais where codigo_empresa = 3").toInt(), 0);
    }

    void exclusaoRecusadaComUsuariosDeCompra()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TParametros_Materiais_Dados d;
        Query& q = abre(d);
        QVERIFY(q.locate("CODIGO_EMPRESA", {1}));
        // Company 1 has purchase users. The check shows its warning first and then throws EAbort,
        // so a caller never gets as far as the delete.
        QVERIFY_THROWS_EXCEPTION(quaro::ui::EAbort, d.VerificaExclusao(q));
        QCOMPARE(dlg->asked.size(), 1);
        QCOMPARE(dlg->asked[0].kind, Asked::Message);
        QCOMPARE(dlg->asked[0].msgKind, quaro::ui::MsgKind::Warning);
        QCOMPARE(dlg->asked[0].text,
                 QStringLiteral("Não foi possível excluir! O Parâmetro desta empresa possui itens!\n"
                                "Por favor, verifique na aba compras, sub-aba Usuários."));
        QCOMPARE(a.valor("select count(*) from quaro_mat.parametro_materiais where codigo_empresa = 1").toInt(), 1);
    }

    // ---- new record ----------------------------------------------------------------------------

    void novoRegistroRecebePadroes()
    {
        // One database for the whole table: every entry reads the same new row.
        QList<QPair<QString, QVariant>> tabela;
        // These 40 columns start at zero. They are kept as doubles because the comparison below
        // chooses its method by the type of the expected value.
        for (const char* c : {"IMPRIME_ETIQUETA_COD_BARRA", "ISENTA_IPI", "DESCONTO_AUTOMATICO_CUSTO",
                              "PERCENTUAL_DESCONTO_CUSTO", "UTILIZA_ALCADA_MINIMO", "COMPRA_ATUALIZA_TABELA_PRECO",
                              "ABATIMENTO_TITULO_DEVOLUCAO", "UTILIZA_DEVOLUCAO_FUNCIONARIO", "UTILIZA_LEITURA_CRACHA",
                              "PERMITE_VARIOS_VENCEDORES", "IMPRIME_VALE_FUNCIONARIO", "CONSIDERA_DESC_OC_NE",
                              "UNICA_SOLICITACAO_COMPRA_MAT", "UTILIZA_NOTIFY_FOLLOW_UP", "DEVOLUCAO_CONSIDERA_DESCONTO",
                              "PERMITE_OBJ_CUSTO_BEM_BAIXADO", "UTILIZA_PROCESSO_WEB", "MONITORAR_PROCESSA_COMPRA",
                              "REENVIAR_MONITORAR", "PERMITE_BAIXAR_DIVERGENCIA_NE", "GERAR_TITULO_RECEBER",
                              "DIAS_VENCIMENTO", "PERMITE_ALTERAR_DEV_FINANCEIRA", "GERA_ADIANTAMENTO_DEVOLUCAO",
                              "GERAR_OCORRENCIA", "ENVIA_NOTIF_PRAZO_ENTREGA", "NOTIF_SOLICITACAO_APROVADA",
                              "NOTIF_PROCESSO_LIBERADO", "NOTIF_NOTAENTRADA_FECHADA", "GERA_RESERVA_PREVENTIVA",
                              "DIAS_EXECUCAO_RESERVA", "UTILIZA_WORKFLOW_PRODUTOS", "UTILIZA_NORMATIVA_BRC",
                              "BRC_CONTROLE_QUALIDADE", "FORMATO_CONDICAO_PAGAMENTO", "MARCAR_AUTO_NOTA_ENTRADA_DIFAL",
                              "GERAR_TITULO_PAGAR_DIFAL", "ANTECIPA_VENCIMENTO_DIFAL", "CODIGO_BARRAS_SAIDA_MATERIAL",
                              "BLOQUEAR_REQUISI_ERRO_LEITURA"})
            tabela.append({QString::fromLatin1(c), QVariant(0.0)});
        // The id comes from the sequence, whose first value in a fresh database is 1000. An extra
        // draw before this insert would make it 1001 and fail the test.
        tabela.append({QStringLiteral("ID_PARAMETRO_MATERIAIS"), QVariant(1000.0)});
        tabela.append({QStringLiteral("EMPENHO_OBJETO_COMPRA_DIRETA"), QVariant("U")});
        tabela.append({QStringLiteral("FORMA_GERA_SOLICITACAO_COMPRA"), QVariant("O")});
        tabela.append({QStringLiteral("TAMANHO_MAXIMO_ANEXO"), QVariant(5.0)});
        tabela.append({QStringLiteral("TIPO_TOLERANCIA_PRAZO_PAGTO"), QVariant("P")});
        tabela.append({QStringLiteral("METODO_CALC_PRAZO_ENTREGA_OC"), QVariant("E")});
        tabela.append({QStringLiteral("IMPRIME_PRAZO_PGTO_OC"), QVariant("D")});
        tabela.append({QStringLiteral("BUSCA_TIPO_IMPOSTO_DIFAL"), QVariant("N")});
        tabela.append({QStringLiteral("PREFIXO_DOCUMENTO_DIFAL"), QVariant("DIFAL NF:")});
        tabela.append({QStringLiteral("DIA_VENCIMENTO_DIFAL"), QVariant(10.0)});
        tabela.append({QStringLiteral("FATO_GERADOR_VENCIMENTO_DIFAL"), QVariant("C")});
        tabela.append({QStringLiteral("VENCIMENTO_PROXIMO_MES_DIFAL"), QVariant(1.0)});
        // An empty QVariant stands for a column that must stay null in a new record.
        // CODIGO_EMPRESA is among them: the user has to supply it.
        tabela.append({QStringLiteral("NOTIF_COMPRA_APROVADA"), QVariant()});
        tabela.append({QStringLiteral("NOTIF_SOLICITACAO_REPROVADA"), QVariant()});
        tabela.append({QStringLiteral("NOTIF_COMPRA_REPROVADA"), QVariant()});
        tabela.append({QStringLiteral("VALIDAR_VALOR_COMBINADO"), QVariant()});
        tabela.append({QStringLiteral("CODIGO_EMPRESA"), QVariant()});
        Ambiente a;
        TParametros_Materiais_Dados d;
        Query& q = abre(d);
        q.insert();
        for (const auto& [campo, esperado] : tabela) {
            const QVariant v = q.fieldByName(campo).value();
            // Three cases: no expected value means null, a double is compared as a number,
            // anything else as text. The null test in the numeric case matters because a null
            // QVariant converts to 0.0 and would pass for a zero default.
            const bool ok = !esperado.isValid() ? v.isNull()
                          : esperado.typeId() == QMetaType::Double ? (!v.isNull() && v.toDouble() == esperado.toDouble())
                                                                    : v.toString() == esperado.toString();
            QVERIFY2(ok, qPrintable(campo + QStringLiteral(" = ") + v.toString()));
        }
        // 57 entries in all. The sum fails if an entry is dropped from the table by accident; a
        // new default needs both an entry and a higher count here.
        QCOMPARE(tabela.size(), 40 + 12 + 5);   // every default of a new record and five columns without one
        // Leaves insert state without saving, so the half-filled record is never sent to the
        // database.
        q.cancel();
    }

    void novoRegistroRecebeOsSeisTextos()
    {
        Ambiente a;
        TParametros_Materiais_Dados d;
        Query& q = abre(d);
        q.insert();
        // Splits a text into lines and insists on a final CR LF. "A\r\nB\r\n" gives {"A", "B"};
        // without cutting the last two characters there would be an extra empty line at the end. A
        // text without the final break gives a marker that matches none of the expected lists.
        const auto linhas = [&](const char* campo) {
            QString t = q.fieldByName(QLatin1String(campo)).asString();
            if (!t.endsWith(QStringLiteral("\r\n"))) return QStringList{QStringLiteral("<sem CR LF final>")};
            t.chop(2);
            return t.split(QStringLiteral("\r\n"));
        };
        QCOMPARE(linhas("FORMATO_ASSUNTO_MAIL"),
                 QStringList{"Referente ao Pedido de Cotação do Processo de Compra <numero_processo>"});
        // The extra parentheses are required: the preprocessor does not treat braces as grouping,
        // so the commas of the list would otherwise split it into several macro arguments.
        QCOMPARE(linhas("FORMATO_MENSAGEM_MAIL"),
                 (QStringList{"", "Prezado Fornecedor", "", "Segue e-mail com o arquivo COTACAO.XLS anexado referente ao",
                              "Pedido de Cotação do Processo de Compra <numero_processo>"}));
        QCOMPARE(linhas("FORMATO_ASSUNTO_WEB"),
                 QStringList{"Referente ao Convite de Cotação do Processo de Compra <numero_processo>"});
        const QStringList web = linhas("FORMATO_MENSAGEM_WEB");
        QCOMPARE(web.size(), 17);
        // The names in angle brackets must be stored as they are, since the new record holds a
        // template and not a finished message. The space after "Atenciosamente," is part of the
        // text.
        QCOMPARE(web,
                 (QStringList{"", "Prezado Fornecedor", "", "Você foi convidado a participar da cotação No. <numero_processo>",
                              "", "Para digitar os preços e as condições comerciais, clique no link abaixo:",
                              "<link_cotacao>", "",
                              "Em caso de primeiro acesso ou esquecimento de senha, na página inicial encontrará as instruções.",
                              "", "Atenciosamente, ", "", "", "<nome_comprador>", "<razao_social_empresa>",
                              "<e_mail_comprador>", "<fone_empresa>"}));
        QCOMPARE(linhas("ASSUNTO_MAIL_ORDEM_COMPRA"), QStringList{"Referente ao Processo de Compra <numero_processo>"});
        QCOMPARE(linhas("MENSAGEM_MAIL_ORDEM_COMPRA"),
                 (QStringList{"", "Prezado Fornecedor", "", "Segue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a",
                              "Ordem de Compra <numero_ordem_compra>"}));
    }

    void novoRegistroGravado()
    {
        Ambiente a;
        TParametros_Materiais_Dados d;
        Query& q = abre(d);
        q.insert();
        // Company 2 is the one without a record, so the insert meets no existing one.
        q.fieldByName("CODIGO_EMPRESA").setAsFloat(2);
        grava(q);
        QCOMPARE(registro(a, 2, "id_parametro_materiais"), QStringLiteral("1000"));
        QCOMPARE(registro(a, 2, "prefixo_documento_difal"), QStringLiteral("DIFAL NF:"));
        // Comparing lengths shows that the long text arrived uncut, line breaks included.
        // PostgreSQL counts characters and QString counts UTF-16 units; the two agree because this
        // text has no character outside the basic plane.
        QCOMPARE(registro(a, 2, "length(formato_mensagem_web)"),
                 QString::number(q.fieldByName("FORMATO_MENSAGEM_WEB").asString().size()));
        QCOMPARE(a.jobs(), 0);   // nothing switched on, no job
    }

    void sequenciaInexistenteImpedeInclusao()
    {
        Ambiente a;
        a.executa("drop sequence quaro_mat.sq_parametro_materiais");
        TParametros_Materiais_Dados d;
        Query& q = abre(d);
        try {
            // The id is drawn while the new record is being prepared, so a missing sequence is
            // reported here and not after the user has filled in the form.
            q.insert();
            QFAIL("insert should have failed");
        } catch (const std::exception& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Sequence QUARO_MAT.SQ_PARAMETRO_MATERIAIS não existe!"));
        }
    }

    // ---- delivery-deadline notification job ----------------------------------------------------

    void prazoEntregaCriaJob_data()
    {
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("primeira");
        // The expected dates suppose a database clock on 2024-05-10, later than 07:30 and earlier
        // than 12:00:01. A time already past starts tomorrow, a time still to come starts today.
        QTest::newRow("hora já passada: amanhã") << "07:30" << "2024-05-11 07:30:00";
        QTest::newRow("hora por vir: hoje") << "13:05" << "2024-05-10 13:05:00";
        QTest::newRow("com segundos") << "12:00:01" << "2024-05-10 12:00:01";
    }
    void prazoEntregaCriaJob()
    {
        QFETCH(QString, hora);
        QFETCH(QString, primeira);
        Ambiente a;
        // jobs are created and run in sessions of their owner (a superuser may do neither)
        auto dono = a.db.connect(QStringLiteral("quaro_admin"));
        // Plants job 7, so the job created by the save must take the highest number plus one,
        // which is 8.
        exec(dono.get(), "select quaro.pkg_notificacao_criar_job_notificacao(7, null, 'sysdate() + 1', 'begin null; end;')");
        TParametros_Materiais_Dados d;
        Query& q = editaEmpresa(d, 3);
        q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(1);
        q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString(hora);
        grava(q);
        QCOMPARE(registro(a, 3, "numero_job_prazo_entrega"), QStringLiteral("8"));
        // The number chosen during the save must also reach the open dataset; otherwise the next
        // save from the same form would start from a stale value.
        QCOMPARE(q.fieldByName("NUMERO_JOB_PRAZO_ENTREGA").asInteger(), 8);
        QCOMPARE(registro(a, 3, "hr_execucao_prazo_entrega"), hora);
        QCOMPARE(job(a, "8", "next_date"), primeira);
        QCOMPARE(job(a, "8", "interval"), QStringLiteral("sysdate() + 1"));
        QCOMPARE(job(a, "8", "what"), kCorpoPrazo3);
        // The body runs in the queue as written.
        QCOMPARE(scalar(dono.get(), "select quaro.executa_job(8)::int").toInt(), 1);
        // The body ran for the right company: its code 3 was logged as the parameter.
        QCOMPARE(a.valor("select count(*) from quaro.log_execucao_rotina where parametro = '3'").toInt(), 1);
    }

    void prazoEntregaNovoHorarioRecriaJob()
    {
        Ambiente a;
        TParametros_Materiais_Dados d;
        Query& q = editaEmpresa(d, 3);
        q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(1);
        q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("07:30");
        grava(q);
        // The queue was empty before this save, so the old number is lower than the 20 planted
        // next.
        const QString antigo = registro(a, 3, "numero_job_prazo_entrega");
        // Another job after ours: the new one cannot take the old number back.
        a.executaComoAplicacao("select quaro.pkg_notificacao_criar_job_notificacao(20, null, 'sysdate() + 1', 'begin null; end;')");

        // No new locate is needed, because after the save the cursor still stands on company 3.
        q.edit();
        q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("18:15");
        grava(q);
        // The highest number is now 20, so the re-created job gets 21 and the record must follow
        // it.
        QCOMPARE(registro(a, 3, "numero_job_prazo_entrega"), QStringLiteral("21"));
        QVERIFY(job(a, antigo, "job").isEmpty());
        QCOMPARE(job(a, "21", "next_date"), QStringLiteral("2024-05-10 18:15:00"));
        // The foreign job 20 and the new 21; the old job is gone and the foreign one untouched.
        QCOMPARE(a.jobs(), 2);
    }

    void prazoEntregaSemMudancaNaoTocaNoJob()
    {
        Ambiente a;
        TParametros_Materiais_Dados d;
        Query& q = editaEmpresa(d, 3);
        q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(1);
        q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("07:30");
        grava(q);
        const QString numero = registro(a, 3, "numero_job_prazo_entrega");
        // No save would produce this date. If the next save re-created or rescheduled the job, the
        // mark would be lost, even if the number happened to be the same.
        a.executa("update quaro.job set next_date = timestamp '2030-01-01 00:00:00'");   // a mark

        q.edit();
        q.fieldByName("TAMANHO_MAXIMO_ANEXO").setAsFloat(7);
        grava(q);
        QCOMPARE(registro(a, 3, "numero_job_prazo_entrega"), numero);
        QCOMPARE(job(a, numero, "next_date"), QStringLiteral("2030-01-01 00:00:00"));
        QCOMPARE(a.jobs(), 1);
    }

    void prazoEntregaDesligadoExcluiJob()
    {
        Ambiente a;
        TParametros_Materiais_Dados d;
        Query& q = editaEmpresa(d, 3);
        q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(1);
        q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("07:30");
        grava(q);
        QCOMPARE(a.jobs(), 1);

        q.edit();
        q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(0);
        grava(q);
        QCOMPARE(a.jobs(), 0);
        // Only the flag was changed, yet the save must clear both the job number and the time of
        // execution.
        QVERIFY(a.valor("select numero_job_prazo_entrega from quaro_mat.parametro_materiais where codigo_empresa = 3").isNull());
        QVERIFY(a.valor("select hr_execucao_prazo_entrega from quaro_mat.parametro_materiais where codigo_empresa = 3").isNull());
    }

    void prazoEntregaNumeroSemJobEReaproveitado()
    {
        Ambiente a;
        // Leaves the record with a number that no job in the queue has.
        a.executa("update quaro_mat.parametro_materiais set numero_job_prazo_entrega = 33 where codigo_empresa = 3");
        TParametros_Materiais_Dados d;
        Query& q = editaEmpresa(d, 3);
        q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(1);
        q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("07:30");
        grava(q);
        // With an empty queue the highest number plus one would be 1, so 33 shows that the number
        // already in the record was tried first.
        QCOMPARE(registro(a, 3, "numero_job_prazo_entrega"), QStringLiteral("33"));
        QCOMPARE(job(a, "33", "what"), kCorpoPrazo3);
    }

    // ---- shared reservation job ------------------------------------------------------------------

    void reservaPrimeiraEmpresaCriaSegundaEntra()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TParametros_Materiais_Dados d;
        Query& q = editaEmpresa(d, 1);
        q.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(1);
        // The time is a fraction of a day: 0.25 × 24 hours is 06:00. The same fraction goes into
        // the job's interval, after trunc(sysdate()) + 1.
        q.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(0.25);
        grava(q);
        QCOMPARE(a.jobs(), 1);
        const QString numero = registro(a, 1, "numero_job_reserva");
        QCOMPARE(numero, QStringLiteral("1"));
        QCOMPARE(job(a, numero, "next_date"), QStringLiteral("2024-05-11 06:00:00"));
        QCOMPARE(job(a, numero, "interval"), QStringLiteral("trunc(sysdate()) + 1 + 0.25"));
        QCOMPARE(job(a, numero, "what"),
                 QStringLiteral("begin perform quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado(); end;"));
        // Evaluates the interval the way the queue will and compares it with next_date, so the
        // first run and the later ones are known to follow the same rule.
        QCOMPARE(a.valor("select quaro.calcula_proxima_execucao_job(interval)::text from quaro.job").toString(),
                 QStringLiteral("2024-05-11 06:00:00"));

        // The second company at the same time joins the job: no question, no new job.
        Query& q3 = editaEmpresa(d, 3);
        q3.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(1);
        q3.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(0.25);
        grava(q3);
        QCOMPARE(dlg->asked.size(), 0);
        QCOMPARE(a.jobs(), 1);
        QCOMPARE(registro(a, 3, "numero_job_reserva"), numero);
    }

    void reservaOutroHorarioPergunta_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::newRow("Não: nada gravado") << false;
        QTest::newRow("Sim: todos no novo horário") << true;
    }
    void reservaOutroHorarioPergunta()
    {
        QFETCH(bool, sim);
        Ambiente a;
        ScopedDialogs dlg;
        TParametros_Materiais_Dados d;
        Query& q = editaEmpresa(d, 1);
        q.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(1);
        q.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(0.25);
        grava(q);
        const QString antigo = registro(a, 1, "numero_job_reserva");

        Query& q3 = editaEmpresa(d, 3);
        q3.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(1);
        // 0.5 of a day is 12:00, which differs from the 06:00 of the shared job, so the save has
        // to ask.
        q3.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(0.5);
        // The answer is queued beforehand because the question comes up in the middle of grava().
        dlg->answers.push_back(sim ? quaro::ui::Answer::Yes : quaro::ui::Answer::No);
        if (!sim) {
            QVERIFY_THROWS_EXCEPTION(quaro::ui::EAbort, grava(q3));
        } else {
            grava(q3);
        }
        QCOMPARE(dlg->asked.size(), 1);
        QCOMPARE(dlg->asked[0].kind, Asked::Confirm);
        // The text quotes the time of the existing job, 06:00:00, not the one just typed. The two
        // spaces before the comma belong to the message.
        QCOMPARE(dlg->asked[0].text, QStringLiteral("Atenção! Já existe um outro JOB cadastrado no horário: 06:00:00  , "
                                                    "deseja realmente alterar o horário do JOB?"));
        QCOMPARE(a.jobs(), 1);
        if (!sim) {
            // After a No the dataset stays in edit state with the typed values, so the user can
            // correct the time and save again, while the table and the job are unchanged.
            QCOMPARE(q3.state(), Query::State::Edit);
            QCOMPARE(registro(a, 3, "gera_reserva_preventiva"), QStringLiteral("0"));
            QCOMPARE(registro(a, 1, "hr_execucao_reserva"), QStringLiteral("0.25"));
            QCOMPARE(job(a, antigo, "interval"), QStringLiteral("trunc(sysdate()) + 1 + 0.25"));
        } else {
            QCOMPARE(registro(a, 3, "gera_reserva_preventiva"), QStringLiteral("1"));
            // Company 1 was not edited here. Its time changes because one job serves both
            // companies, and their records must agree with it.
            QCOMPARE(registro(a, 1, "hr_execucao_reserva"), QStringLiteral("0.5"));
            QCOMPARE(registro(a, 3, "hr_execucao_reserva"), QStringLiteral("0.5"));
            // The number is read again from the record, since changing the time may give the job
            // another one.
            const QString novo = registro(a, 3, "numero_job_reserva");
            QCOMPARE(job(a, novo, "interval"), QStringLiteral("trunc(sysdate()) + 1 + 0.5"));
            QCOMPARE(job(a, novo, "next_date"), QStringLiteral("2024-05-11 12:00:00"));
        }
    }

    void reservaNovoRegistroConfirmaNovoHorario()
    {
        Ambiente a;
        // Frees company 3, so that it can be inserted as a new record further down.
        a.executa("delete from quaro_mat.parametro_materiais where codigo_empresa = 3");
        ScopedDialogs dlg;
        TParametros_Materiais_Dados d;
        Query& q = editaEmpresa(d, 1);
        q.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(1);
        q.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(0.25);
        grava(q);

        q.insert();
        q.fieldByName("CODIGO_EMPRESA").setAsFloat(3);
        q.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(1);
        // 0.75 of a day is 18:00, against the 06:00 already set for company 1, so inserting raises
        // the same question as editing.
        q.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(0.75);
        dlg->answers.push_back(quaro::ui::Answer::Yes);
        grava(q);
        // The job follows the time the user confirmed, and both companies point at it.
        QCOMPARE(a.jobs(), 1);
        const QString numero = registro(a, 3, "numero_job_reserva");
        QCOMPARE(job(a, numero, "interval"), QStringLiteral("trunc(sysdate()) + 1 + 0.75"));
        QCOMPARE(registro(a, 1, "hr_execucao_reserva"), QStringLiteral("0.75"));
    }

    void reservaUltimaEmpresaExcluiJob()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TParametros_Materiais_Dados d;
        // Both companies choose 06:00, so the second joins the job of the first and no answer has
        // to be queued.
        for (int empresa : {1, 3}) {
            Query& q = editaEmpresa(d, empresa);
            q.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(1);
            q.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(0.25);
            grava(q);
        }
        // Company 1 re-creates the job at a new time: company 3's record follows the job (a number
        // left pointing at the dropped job could later name another company's job).
        Query& q1 = editaEmpresa(d, 1);
        q1.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(0.5);
        dlg->answers.push_back(quaro::ui::Answer::Yes);
        grava(q1);
        QCOMPARE(a.jobs(), 1);
        // Company 3 was not edited, but its number must have followed the re-created job.
        QCOMPARE(registro(a, 3, "numero_job_reserva"), registro(a, 1, "numero_job_reserva"));
        QCOMPARE(job(a, registro(a, 3, "numero_job_reserva"), "interval"), QStringLiteral("trunc(sysdate()) + 1 + 0.5"));

        // Company 1 stops while 3 still reserves: the job stays.
        q1.edit();
        q1.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(0);
        grava(q1);
        QCOMPARE(a.jobs(), 1);
        // The last company stops (its number is the old one): the job that exists goes.
        Query& q3 = editaEmpresa(d, 3);
        q3.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(0);
        grava(q3);
        QCOMPARE(a.jobs(), 0);
        QVERIFY(a.valor("select numero_job_reserva from quaro_mat.parametro_materiais where codigo_empresa = 3").isNull());
        // Both records must end without a number, including that of company 1, which stopped
        // earlier.
        QVERIFY(a.valor("select numero_job_reserva from quaro_mat.parametro_materiais where codigo_empresa = 1").isNull());
    }

    // ---- monitoring job 200000 ---------------------------------------------------------------------

    void monitoramento()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TParametros_Materiais_Dados d;
        // Saves the flag for one company and returns the messages this one round produced, which
        // is why the list is cleared first. DepoisDeGravar() has to come after a successful
        // grava(), as it gives the notice about what the save did.
        const auto monitora = [&](int empresa, int valor) {
            dlg->asked.clear();
            Query& q = editaEmpresa(d, empresa);
            q.fieldByName("MONITORAR_PROCESSA_COMPRA").setAsFloat(valor);
            grava(q);
            const QStringList antes = dlg->texts();   // nothing yet: the notice waits for the commit
            d.DepoisDeGravar();                        // what the detail form runs once committed
            return antes + dlg->texts();
        };
        const auto existe = [&] { return a.valor("select count(*) from dba_jobs where job = 200000").toInt() == 1; };

        // The four rounds follow the number of companies that monitor: 0 to 1 creates the job, 1
        // to 2 and 2 to 1 leave it alone without a message, 1 to 0 removes it.
        QCOMPARE(monitora(1, 1), QStringList{"Serviço de monitoramento CRIADO com sucesso! (Job 200000)"});
        QVERIFY(existe());
        // Has to be checked before the next round, which clears the list.
        QCOMPARE(dlg->asked[0].msgKind, quaro::ui::MsgKind::Information);
        QCOMPARE(monitora(3, 1), QStringList{});   // exists already
        QVERIFY(existe());
        QCOMPARE(monitora(1, 0), QStringList{});   // company 3 still monitors
        QVERIFY(existe());
        QCOMPARE(monitora(3, 0), QStringList{"Serviço de monitoramento EXCLUÍDO com sucesso! (Job 200000)"});
        QVERIFY(!existe());
    }

    void monitoramentoCriadoPorOutraSessaoAoMesmoTempo()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TParametros_Materiais_Dados d;
        Query& q = editaEmpresa(d, 1);
        q.fieldByName("MONITORAR_PROCESSA_COMPRA").setAsFloat(1);
        // Another session submits the one monitoring job while we save: ours finds it taken,
        // and the save still goes through, without a message of its own.
        QVERIFY(emConcorrencia(a, "select quaro.pkg_notificacao_criar_job_notificacao()", [&] { grava(q); }));
        QCOMPARE(registro(a, 1, "monitorar_processa_compra"), QStringLiteral("1"));
        // One job, not two: the one from the other session serves our record as well.
        QCOMPARE(a.jobs(), 1);
        QCOMPARE(dlg->asked.size(), 0);
    }

    // ---- transactions and concurrency -----------------------------------------------------------

    void numeroOcupadoNoMeioDoCaminhoTomaOProximo()
    {
        Ambiente a;
        a.executaComoAplicacao("select quaro.pkg_notificacao_criar_job_notificacao(5, null, 'sysdate() + 1', 'begin null; end;')");
        // CriaJobNotificacao is static and works on the connection it is given, so the caller
        // opens the transaction and commits it. The commit comes before the checks, which read the
        // stored result.
        quaro::db::TransactionGuard t(*a.conexao);
        const double n = TParametros_Materiais_Dados::CriaJobNotificacao(
            *a.conexao, 5, QDateTime(QDate(2024, 5, 11), QTime(7, 0)), QStringLiteral("sysdate() + 1"), kCorpoPrazo3);
        t.commit();
        // Number 5 was asked for but is taken, so the job is created as 6. The number returned is
        // the one to store, not the one requested.
        QCOMPARE(n, 6.0);
        QCOMPARE(job(a, "6", "what"), kCorpoPrazo3);
        QCOMPARE(a.jobs(), 2);
    }

    void duasSessoesCriandoJobAoMesmoTempo()
    {
        Ambiente a;
        TParametros_Materiais_Dados d;
        Query& q = editaEmpresa(d, 3);
        q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(1);
        q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("07:00");
        // The other session took max(JOB) + 1 = 1 as well and commits while we wait for it.
        QVERIFY(emConcorrencia(
            a, "select quaro.pkg_notificacao_criar_job_notificacao(1, null, 'sysdate() + 1', 'begin null; end;')",
            [&] { grava(q); }));
        QCOMPARE(a.jobs(), 2);
        QCOMPARE(registro(a, 3, "numero_job_prazo_entrega"), QStringLiteral("2"));
        QCOMPARE(job(a, "2", "what"), kCorpoPrazo3);
        // The job of the other session must survive with its own body; taking the next number must
        // not overwrite it.
        QCOMPARE(job(a, "1", "what"), QStringLiteral("begin null; end;"));
    }
};

// The test class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be
// included below it. Without that include the program does not link.
QTEST_MAIN(TestParametrosDados)
#include "test_parameters_dados.moc"
